#pragma once
// The detail picture codes of the threadmill catalogue (column 33).

#include <string_view>

// The position of a code "N" or "N_M" in the list of detail pictures ("N"
// stands for "N_1"); 0 for a code not in the list.
int detailPictureIndex(std::string_view code);
