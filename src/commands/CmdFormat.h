#ifndef CmdFormat_HeaderFile
#define CmdFormat_HeaderFile

#include <Quantity_ColorRGBA.hxx>

#include <QString>

//! How values are written for the user: lengths, areas and volumes in the
//! display unit ("xstep.gui.unit", the working unit "xstep.quorvane.unit"
//! when that is undefined), plain numbers and colours. The application item
//! and the commands write values through these, so both read the same.
class CmdFormat
{
public:
  //! The lower-cased translated name of the display unit.
  static QString LengthUnit();

  //! Length of one working unit in display units.
  static double DisplayScale();

  //! Length of one display unit in working units.
  static double WorkingScale();

  //! The length in the display unit, six significant digits, a blank and
  //! the unit; "+inf" or "-inf" from a magnitude of 1e100, before or after
  //! the conversion.
  static QString Length(double theLength);

  //! The area (volume) in the display unit with "²" ("³") after the unit.
  static QString Area(double theArea);
  static QString Volume(double theVolume);

  //! The number in general format with six significant digits.
  static QString Float(double theNumber);

  //! Three lengths joined by ", ".
  static QString XYZ(double theX, double theY, double theZ);

  //! "RGB(r, g, b)" or, below full alpha, "RGBA(r, g, b, a)" in sRGB bytes,
  //! then " [" and the lower-cased translated name of the nearest named colour "]".
  static QString RGBA(const Quantity_ColorRGBA& theColor);
};

#endif
