#pragma once

// Resource ids of the Windows programs.
#define kAppIcon 1
