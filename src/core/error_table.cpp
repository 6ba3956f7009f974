/*
 * Searches ErrorTable linearly for the entry with the given number and returns nullptr if there is
 * none.
 */
#include "core/error_table.h"

const ErrorEntry* FindError(int number) {
    for (const ErrorEntry& entry : ErrorTable)
        if (entry.number == number) return &entry;
    return nullptr;
}
