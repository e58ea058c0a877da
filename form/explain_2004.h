#pragma once

// The 2004 ticket's steps as explain writes them, for an auditor: every number as the
// procedure used it, under the names the standard's worked examples give them (t_star,
// rho_star, alpha_60, ctl, fp, cpl, ctpl, rho_60, iterations, ...).

#include <string>

#include "form/ticket_2004.h"

namespace form {

// One JSON object of the steps, or {"message": ...}.
std::string Explanation2004Json(const Ticket2004& t);
// One step a line: its name and its value; a refusal as its message.
std::string Explanation2004Lines(const Ticket2004& t);

}  // namespace form
