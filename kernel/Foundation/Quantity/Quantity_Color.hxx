#ifndef Quantity_Color_HeaderFile
#define Quantity_Color_HeaderFile

#include <NCollection_Vec3.hxx>
#include <Quantity_NameOfColor.hxx>
#include <Quantity_TypeOfColor.hxx>
#include <Standard_TypeDef.hxx>
#include <TCollection_AsciiString.hxx>

#include <cmath>

//! A colour, stored as three single-precision linear RGB components.
//!
//! Components are given and read in any Quantity_TypeOfColor; linear RGB is
//! the stored form, so that lighting and blending work on it directly, while
//! sRGB is the form of colours that come from images, pickers and files.
//! Components are not clamped: linear values above 1 (over-bright colours)
//! are kept as given.
class Quantity_Color
{
public:
  //! The kernel's default colour, the named colour YELLOW.
  Quantity_Color() : myRgb(valuesOf(Quantity_NOC_YELLOW, Quantity_TOC_RGB)) {}

  //! The named colour; raises Standard_OutOfRange for a value outside the list.
  Quantity_Color(const Quantity_NameOfColor theName) : myRgb(valuesOf(theName, Quantity_TOC_RGB)) {}

  //! The colour of three components given in theType.
  Quantity_Color(const Standard_Real theC1, const Standard_Real theC2, const Standard_Real theC3,
                 const Quantity_TypeOfColor theType);

  //! The colour of linear RGB components.
  explicit Quantity_Color(const NCollection_Vec3<float>& theRgb) : myRgb(theRgb) {}

  //! The named colour nearest to this one.
  Quantity_NameOfColor Name() const { return Name(myRgb.r(), myRgb.g(), myRgb.b()); }

  void SetValues(const Quantity_NameOfColor theName) { myRgb = valuesOf(theName, Quantity_TOC_RGB); }
  void SetValues(const Standard_Real theC1, const Standard_Real theC2, const Standard_Real theC3,
                 const Quantity_TypeOfColor theType);

  //! The three components in theType.
  void Values(Standard_Real& theC1, Standard_Real& theC2, Standard_Real& theC3,
              const Quantity_TypeOfColor theType) const;

  //! The linear RGB components.
  const NCollection_Vec3<float>& Rgb() const { return myRgb; }
  operator const NCollection_Vec3<float>&() const { return myRgb; }

  Standard_Real Red() const { return myRgb.r(); }
  Standard_Real Green() const { return myRgb.g(); }
  Standard_Real Blue() const { return myRgb.b(); }

  //! Hue in degrees [0, 360) (0 for greys), see Quantity_TOC_HLS.
  Standard_Real Hue() const { return Convert_LinearRGB_To_HLS(myRgb)[0]; }
  Standard_Real Light() const { return Convert_LinearRGB_To_HLS(myRgb)[1]; }
  Standard_Real Saturation() const { return Convert_LinearRGB_To_HLS(myRgb)[2]; }

  //! Scales the saturation by (100 + theDelta) percent.
  void ChangeContrast(const Standard_Real theDelta);
  //! Scales the light by (100 + theDelta) percent.
  void ChangeIntensity(const Standard_Real theDelta);
  //! Differences of saturation (theDC) and light (theDI) from this colour to theColor.
  void Delta(const Quantity_Color& theColor, Standard_Real& theDC, Standard_Real& theDI) const;

  //! True when the colours are farther apart than Epsilon() in linear RGB.
  Standard_Boolean IsDifferent(const Quantity_Color& theOther) const
  {
    return SquareDistance(theOther) > Epsilon() * Epsilon();
  }
  Standard_Boolean IsEqual(const Quantity_Color& theOther) const { return !IsDifferent(theOther); }
  bool operator==(const Quantity_Color& theOther) const { return IsEqual(theOther); }
  bool operator!=(const Quantity_Color& theOther) const { return IsDifferent(theOther); }

  //! Euclidean distance of the linear RGB components.
  Standard_Real Distance(const Quantity_Color& theOther) const { return std::sqrt(SquareDistance(theOther)); }
  Standard_Real SquareDistance(const Quantity_Color& theOther) const;

  //! CIEDE2000 colour difference; about 1 is the smallest difference people see.
  Standard_Real DeltaE2000(const Quantity_Color& theOther) const;

public:
  //! The named colour nearest to the linear RGB components: the smallest
  //! CIELab distance, the lowest value on a tie.
  static Quantity_NameOfColor Name(const Standard_Real theR, const Standard_Real theG, const Standard_Real theB);

  //! The name text ("BLACK", "GRAY50" ...); raises Standard_OutOfRange for a
  //! value outside the list.
  static Standard_CString StringName(const Quantity_NameOfColor theName);

  //! Finds a named colour by its text, ignoring case, blanks and underscores
  //! ("dark slate gray" is DARKSLATEGRAY); also the family names without a
  //! plain row (BLUE is BLUE1). False when there is none.
  static Standard_Boolean ColorFromName(const Standard_CString theName, Quantity_NameOfColor& theColor);
  static Standard_Boolean ColorFromName(const Standard_CString theName, Quantity_Color& theColor);

  //! Parses "#RRGGBB" or "#RGB" (the '#' may be left out) as sRGB. False and
  //! theColor untouched when the text is anything else.
  static Standard_Boolean ColorFromHex(const Standard_CString theHexCode, Quantity_Color& theColor);

  //! "#rrggbb": the sRGB components rounded to bytes, in lower-case hex.
  static TCollection_AsciiString ColorToHex(const Quantity_Color& theColor, const bool theToPrefixHash = true);

  //! Tolerance of IsEqual / IsDifferent; 0.0001 at start. Process-wide.
  static Standard_Real Epsilon();
  static void SetEpsilon(const Standard_Real theEpsilon);

  //! The components of a named colour in theType; raises Standard_OutOfRange
  //! for a value outside the list.
  static NCollection_Vec3<float> valuesOf(const Quantity_NameOfColor theName, const Quantity_TypeOfColor theType);

  //! sRGB transfer function and its inverse, on one component.
  static Standard_Real Convert_LinearRGB_To_sRGB(const Standard_Real theLinearValue);
  static float Convert_LinearRGB_To_sRGB(const float theLinearValue);
  static Standard_Real Convert_sRGB_To_LinearRGB(const Standard_Real thesRGBValue);
  static float Convert_sRGB_To_LinearRGB(const float thesRGBValue);

  template <typename T>
  static NCollection_Vec3<T> Convert_LinearRGB_To_sRGB(const NCollection_Vec3<T>& theRGB)
  {
    return NCollection_Vec3<T>(Convert_LinearRGB_To_sRGB(theRGB.r()), Convert_LinearRGB_To_sRGB(theRGB.g()),
                               Convert_LinearRGB_To_sRGB(theRGB.b()));
  }
  template <typename T>
  static NCollection_Vec3<T> Convert_sRGB_To_LinearRGB(const NCollection_Vec3<T>& theRGB)
  {
    return NCollection_Vec3<T>(Convert_sRGB_To_LinearRGB(theRGB.r()), Convert_sRGB_To_LinearRGB(theRGB.g()),
                               Convert_sRGB_To_LinearRGB(theRGB.b()));
  }

  //! Conversions between linear RGB and the other forms (see Quantity_TypeOfColor).
  static NCollection_Vec3<float> Convert_LinearRGB_To_HLS(const NCollection_Vec3<float>& theRgb);
  static NCollection_Vec3<float> Convert_HLS_To_LinearRGB(const NCollection_Vec3<float>& theHls);
  static NCollection_Vec3<float> Convert_sRGB_To_HLS(const NCollection_Vec3<float>& theRgb);
  static NCollection_Vec3<float> Convert_HLS_To_sRGB(const NCollection_Vec3<float>& theHls);
  static NCollection_Vec3<float> Convert_LinearRGB_To_Lab(const NCollection_Vec3<float>& theRgb);
  static NCollection_Vec3<float> Convert_Lab_To_LinearRGB(const NCollection_Vec3<float>& theLab);
  static NCollection_Vec3<float> Convert_Lab_To_Lch(const NCollection_Vec3<float>& theLab);
  static NCollection_Vec3<float> Convert_Lch_To_Lab(const NCollection_Vec3<float>& theLch);

  //! HLS of sRGB components, each as a double.
  static void HlsRgb(const Standard_Real theH, const Standard_Real theL, const Standard_Real theS,
                     Standard_Real& theR, Standard_Real& theG, Standard_Real& theB);
  static void RgbHls(const Standard_Real theR, const Standard_Real theG, const Standard_Real theB,
                     Standard_Real& theH, Standard_Real& theL, Standard_Real& theS);

private:
  NCollection_Vec3<float> myRgb;
};

//! Hash code of a colour in 1..theUpperBound (see Quantity_ColorHasher),
//! so that the kernel's maps take colours as keys without naming a hasher.
Standard_Integer HashCode(const Quantity_Color& theColor, const Standard_Integer theUpperBound);

#endif
