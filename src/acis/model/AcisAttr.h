#ifndef AcisAttr_HeaderFile
#define AcisAttr_HeaderFile

#include <Quantity_Color.hxx>

//! The colour codes of ACIS and drawing files: the eight-colour code, the
//! ACI palette index and the true-colour word.
class AcisAttr
{
public:
  //! The eight-colour code as a named colour; other codes give white.
  static Quantity_Color DecodeColor(int theCode);
  //! The eight-colour code of a colour whose components are each 0 or 1, else -1.
  static int EncodeColor(const Quantity_Color& theColor);
  //! The palette entry theIndex (0 to 255); any other index gives white.
  static Quantity_Color DecodeAdeskColor(int theIndex);
  //! No colour has an exact palette code: always -1.
  static int EncodeAdeskColor(const Quantity_Color& theColor);
  //! The nearest palette index, 1 to 255; a grey colour takes a grey entry.
  static int EncodeApproxAdeskColor(const Quantity_Color& theColor);
  static Quantity_Color DecodeTrueColor(int theWord);
  //! A true-colour word of the RGB kind, each component rounded to the nearest byte.
  static int EncodeTrueColor(const Quantity_Color& theColor);
};

#endif
