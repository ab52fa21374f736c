#pragma once

#include "core/batch/PageFields.h"
#include "core/settings/Settings.h"

// The fields the copy commands copy, from the settings' seven flags.
PageFieldSet fieldSetOf(const TagFieldFlags& flags);
