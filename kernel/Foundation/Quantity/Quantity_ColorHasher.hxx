#ifndef Quantity_ColorHasher_HeaderFile
#define Quantity_ColorHasher_HeaderFile

#include <Quantity_Color.hxx>

//! Hasher of Quantity_Color for the kernel's maps. Keys are equal when they
//! are within Quantity_Color::Epsilon(); the hash is of the components scaled
//! to bytes, so colours that differ by less than a byte step but fall on
//! both sides of a step may land in different buckets and be kept twice.
class Quantity_ColorHasher
{
public:
  //! One-at-a-time hash of the three linear components times 255, kept to
  //! 15 bits, in 1..theUpperBound.
  static Standard_Integer HashCode(const Quantity_Color& theColor, const Standard_Integer theUpperBound)
  {
    const NCollection_Vec3<float>& aRgb = theColor.Rgb();
    unsigned int aHash = 0;
    for (int aComp = 0; aComp < 3; ++aComp)
    {
      aHash += ScaledComponent(aRgb[aComp]);
      aHash += aHash << 10;
      aHash ^= aHash >> 6;
    }
    aHash += aHash << 3;
    aHash ^= aHash >> 11;
    aHash += aHash << 15;
    return Standard_Integer((aHash & 0x7fffu) % static_cast<unsigned int>(theUpperBound)) + 1;
  }

  static Standard_Boolean IsEqual(const Quantity_Color& theColor1, const Quantity_Color& theColor2)
  {
    return theColor1.IsEqual(theColor2);
  }

  //! The component times 255, truncated; 0 for values that do not fit an int.
  static unsigned int ScaledComponent(const float theValue)
  {
    const double aScaled = double(theValue) * 255.0;
    return (aScaled > -2.0e9 && aScaled < 2.0e9) ? static_cast<unsigned int>(static_cast<int>(aScaled)) : 0u;
  }
};

#endif
