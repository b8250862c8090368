#ifndef ColorName_HeaderFile
#define ColorName_HeaderFile

#include <Quantity_NameOfColor.hxx>

#include <QString>

namespace ColorName
{
  //! The named colour's name in the current language (context "ColorName"):
  //! its base name translated, then its digits; empty beyond the last value.
  QString trColor(Quantity_NameOfColor theColor);
}

#endif
