#ifndef Quantity_ColorRGBA_HeaderFile
#define Quantity_ColorRGBA_HeaderFile

#include <NCollection_Vec4.hxx>
#include <Quantity_Color.hxx>

//! A linear RGB colour with an alpha (opacity, 1 = opaque), four floats laid
//! out as red, green, blue, alpha.
class Quantity_ColorRGBA
{
public:
  //! The default colour (YELLOW), opaque.
  Quantity_ColorRGBA() : myAlpha(1.0f) {}
  explicit Quantity_ColorRGBA(const Quantity_Color& theRgb) : myRgb(theRgb), myAlpha(1.0f) {}
  Quantity_ColorRGBA(const Quantity_Color& theRgb, const float theAlpha) : myRgb(theRgb), myAlpha(theAlpha) {}
  //! Linear RGB components and alpha.
  Quantity_ColorRGBA(const float theRed, const float theGreen, const float theBlue, const float theAlpha)
  : myRgb(NCollection_Vec3<float>(theRed, theGreen, theBlue)), myAlpha(theAlpha) {}
  explicit Quantity_ColorRGBA(const NCollection_Vec4<float>& theRgba)
  : myRgb(NCollection_Vec3<float>(theRgba.r(), theRgba.g(), theRgba.b())), myAlpha(theRgba.a()) {}

  void SetValues(const float theRed, const float theGreen, const float theBlue, const float theAlpha)
  {
    myRgb = Quantity_Color(NCollection_Vec3<float>(theRed, theGreen, theBlue));
    myAlpha = theAlpha;
  }

  const Quantity_Color& GetRGB() const { return myRgb; }
  Quantity_Color& ChangeRGB() { return myRgb; }
  void SetRGB(const Quantity_Color& theRgb) { myRgb = theRgb; }

  Standard_ShortReal Alpha() const { return myAlpha; }
  void SetAlpha(const Standard_ShortReal theAlpha) { myAlpha = theAlpha; }

  //! The four components as one vector (red, green, blue, alpha).
  operator const NCollection_Vec4<float>&() const { return *reinterpret_cast<const NCollection_Vec4<float>*>(this); }

  //! True when the RGB parts are farther apart than Quantity_Color::Epsilon()
  //! or the alphas differ by more than it.
  bool IsDifferent(const Quantity_ColorRGBA& theOther) const
  {
    return myRgb.IsDifferent(theOther.myRgb) || std::abs(myAlpha - theOther.myAlpha) > Quantity_Color::Epsilon();
  }
  bool IsEqual(const Quantity_ColorRGBA& theOther) const { return !IsDifferent(theOther); }
  bool operator==(const Quantity_ColorRGBA& theOther) const { return IsEqual(theOther); }
  bool operator!=(const Quantity_ColorRGBA& theOther) const { return IsDifferent(theOther); }

  //! A named colour (see Quantity_Color::ColorFromName), opaque. False and
  //! theColor untouched when the name is unknown.
  static bool ColorFromName(const char* theColorNameString, Quantity_ColorRGBA& theColor);

  //! Parses "#RRGGBBAA", "#RRGGBB", "#RGBA" or "#RGB" (the '#' may be left
  //! out); colour digits are sRGB, alpha is linear, and a missing alpha
  //! means opaque. With theAlphaComponentIsOff only the forms without alpha
  //! are accepted. False and theColor untouched for anything else.
  static bool ColorFromHex(const char* theHexCode, Quantity_ColorRGBA& theColor,
                           const bool theAlphaComponentIsOff = false);

  //! "#rrggbbaa": sRGB and alpha rounded to bytes, lower-case hex.
  static TCollection_AsciiString ColorToHex(const Quantity_ColorRGBA& theColor, const bool theToPrefixHash = true);

  static NCollection_Vec4<float> Convert_LinearRGB_To_sRGB(const NCollection_Vec4<float>& theRGB)
  {
    return NCollection_Vec4<float>(Quantity_Color::Convert_LinearRGB_To_sRGB(theRGB.rgb()), theRGB.a());
  }
  static NCollection_Vec4<float> Convert_sRGB_To_LinearRGB(const NCollection_Vec4<float>& theRGB)
  {
    return NCollection_Vec4<float>(Quantity_Color::Convert_sRGB_To_LinearRGB(theRGB.rgb()), theRGB.a());
  }

private:
  Quantity_Color     myRgb;
  Standard_ShortReal myAlpha;
};

//! Hash code of a colour in 1..theUpperBound (see Quantity_ColorRGBAHasher).
Standard_Integer HashCode(const Quantity_ColorRGBA& theColor, const Standard_Integer theUpperBound);

#endif
