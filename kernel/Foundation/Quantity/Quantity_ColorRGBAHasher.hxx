#ifndef Quantity_ColorRGBAHasher_HeaderFile
#define Quantity_ColorRGBAHasher_HeaderFile

#include <Quantity_ColorHasher.hxx>
#include <Quantity_ColorRGBA.hxx>

//! Hasher of Quantity_ColorRGBA for the kernel's maps. Keys are equal when
//! their RGB parts are within Quantity_Color::Epsilon() and their alphas
//! differ by at most it (see Quantity_ColorHasher about the buckets).
class Quantity_ColorRGBAHasher
{
public:
  //! The linear components times 255 packed as red + green * 2^8 +
  //! blue * 2^16 + alpha * 2^24, kept to 31 bits, in 1..theUpperBound.
  static Standard_Integer HashCode(const Quantity_ColorRGBA& theColor, const Standard_Integer theUpperBound)
  {
    const NCollection_Vec3<float>& aRgb = theColor.GetRGB().Rgb();
    const unsigned int aPacked = Quantity_ColorHasher::ScaledComponent(aRgb.r())
                               + (Quantity_ColorHasher::ScaledComponent(aRgb.g()) << 8)
                               + (Quantity_ColorHasher::ScaledComponent(aRgb.b()) << 16)
                               + (Quantity_ColorHasher::ScaledComponent(theColor.Alpha()) << 24);
    return Standard_Integer((aPacked & 0x7fffffffu) % static_cast<unsigned int>(theUpperBound)) + 1;
  }

  static Standard_Boolean IsEqual(const Quantity_ColorRGBA& theColor1, const Quantity_ColorRGBA& theColor2)
  {
    return theColor1.IsEqual(theColor2);
  }
};

#endif
