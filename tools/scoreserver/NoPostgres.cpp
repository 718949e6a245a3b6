// Stands in for the PostgreSQL store in a build without libpq.
#include <stdexcept>

#include "Store.h"

std::shared_ptr<TStore> OpenPostgresStore(const TStoreSettings&) {
  throw std::runtime_error("this scoreserver was built without PostgreSQL");
}
