#include "ColorName.h"

#include <Standard_NotImplemented.hxx>

QString ColorName::trColor(Quantity_NameOfColor) { throw Standard_NotImplemented("ColorName::trColor"); }
