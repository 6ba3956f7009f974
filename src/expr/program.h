#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

// A compiled code resolved once into a typed program for the evaluator. A Program is used
// from one thread at a time (it keeps its working rows between calls).
//
// evaluate() is the reference: it applies the tokens' rules one by one on a stack of 1025
// doubles whose slot 0 holds 0. evaluateBlock() is the plotter's fast path: the stack shape
// is fixed when the program is loaded, so each step runs over a whole block of points at
// once, and short chains of + - * / run as one step; it gives bit-identical results to
// evaluate() ("rnd" aside).
//
// Both return UndefinedValue where the evaluation fails (a domain error, a division by
// zero, an overflow). A program that does not fit the value stack (more than 1025 values,
// a pop below slot 0, a list without its start) has a fault: it evaluates to 0 and
// lastFault() gives the program error number to report (9, "下标越界").
namespace expr {

class Program {
public:
    Program();
    ~Program();
    Program(const Program& other);
    Program& operator=(const Program& other);
    Program(Program&&) noexcept;
    Program& operator=(Program&&) noexcept;

    // Resolves the tokens of a comma-separated code text ("" is the empty program).
    static Program fromCode(QStringView code);
    static Program fromTokens(const QStringList& tokens);

    double evaluate(double x, double a) const;
    void evaluateBlock(const double* xs, double* results, std::size_t count, double a) const;

    // The error number of the last fault met by evaluate() or evaluateBlock() (0 if none).
    int lastFault() const { return m_lastFault; }
    bool runsInBlocks() const { return m_blockCapable; }

    // The block program in readable form, one step per line, for tests and debugging.
    QString disassemble() const;

    struct Instruction;
    struct Step;

private:
    void lower();
    void runBlock(const double* xs, double* results, std::size_t count, double a) const;

    std::vector<Instruction> m_code;  // one instruction per token (the reference)
    std::vector<double> m_constants;
    std::vector<Step> m_steps;  // the block program on fixed rows
    std::vector<std::int32_t> m_listRows;
    std::vector<std::int32_t> m_leftoverRows;  // values left below the result
    std::int32_t m_resultRow = 0;
    std::int32_t m_rowCount = 0;
    bool m_blockCapable = false;
    mutable std::vector<double> m_rows;  // working rows of the block program
    mutable int m_lastFault = 0;
};

// Seeds the generator behind "rnd" (the program seeds it from the clock at start-up).
void SeedRandom(std::uint32_t seed);

}  // namespace expr
