#include "catalogue/catalogue_messages.h"

#include "app/placeholder_text.h"

std::string CatalogueMessage::text() const {
  return fillPlaceholders(pattern, values);
}

std::string CatalogueMessage::translated() const {
  return translatedMessage(pattern, values);
}
