#pragma once

#include <QString>

#include <exception>

// A numbered program error (core/error_table.h). Thrown in the core, caught by the handler
// of the command that started the work, which reports it or returns it as an outcome.
class ProgramError : public std::exception {
public:
    ProgramError(int number, QString description)
        : m_number(number), m_description(std::move(description)) {}

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return "Curvista program error"; }

private:
    int m_number;
    QString m_description;
};

// Throws the error with its string-table text.
[[noreturn]] void RaiseStringError(int number);
