/*
 * Throws a ProgramError that carries the number together with that number's string-table text.
 */
#include "core/program_error.h"

#include "core/string_table.h"

void RaiseStringError(int number) {
    throw ProgramError(number, StringTableText(number));
}
