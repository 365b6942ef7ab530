// The address record's two operations.
#include "addresses/MAdresse.h"

void MAdresse::CopyFrom(const MAdresse& other)
{
    *this = other;
}

bool MAdresse::HasCategory(int category) const
{
    if (category < 1 || category > 12)
        return false;
    // Category 1 reads bit 0, so Branchen 5 (bits 0 and 2) has categories 1 and 3.
    return (Branchen >> (category - 1)) & 1;
}
