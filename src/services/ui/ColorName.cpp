#include "ColorName.h"

#include <Quantity_Color.hxx>

#include <QCoreApplication>

#include <cctype>
#include <string>

QString ColorName::trColor(Quantity_NameOfColor theColor)
{
  if (static_cast<unsigned>(theColor) > static_cast<unsigned>(Quantity_NOC_WHITE))
  {
    return QString();
  }
  // Only the base name is translated: GRAY50 is the translation of GRAY, then 50.
  const std::string aName = Quantity_Color::StringName(theColor);
  size_t aBaseLength = aName.size();
  while (aBaseLength > 0 && std::isdigit(static_cast<unsigned char>(aName[aBaseLength - 1])))
  {
    --aBaseLength;
  }
  const std::string aBase = aName.substr(0, aBaseLength);
  return QCoreApplication::translate("ColorName", aBase.c_str()) + QString::fromLatin1(aName.c_str() + aBaseLength);
}
