#pragma once

#include "server/storage/database.h"

namespace server {

/// Creates whatever tables are missing.
void CreateTables(Database& database);

}  // namespace server
