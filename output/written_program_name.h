#pragma once
// The name a posted program gives itself, in the control's own form: a
// FANUC-style control files "1001" as "O1001" (or "O01001"), SINUMERIK as
// "TH1001", so the name the operator looks for on the control is the one the
// program's opening lines carry, not the one typed into the wizard.

#include <string>
#include <string_view>

// The program name from the opening lines of a posted program: an O number
// ("O0100"), a SINUMERIK file name ("%_N_TH1001_MPF" gives "TH1001"), a
// HEIDENHAIN "BEGIN PGM" name, a "(PROGRAM ...)" comment, or a "%" header
// ("%1001" or "%NAME,MX,"). Empty when the program names itself in none of
// these forms.
std::string writtenProgramName(std::string_view program);
