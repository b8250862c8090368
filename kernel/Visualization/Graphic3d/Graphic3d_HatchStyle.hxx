#ifndef Graphic3d_HatchStyle_HeaderFile
#define Graphic3d_HatchStyle_HeaderFile

#include <Image_PixMap.hxx>
#include <NCollection_Buffer.hxx>
#include <Standard_Transient.hxx>

//! Hatch pattern of a filled area: one of the predefined hatch types
//! (a number the driver maps to its stipple pattern), or a 32x32 bit
//! pattern of the caller (128 bytes, row by row, most significant bit first).
class Graphic3d_HatchStyle : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_HatchStyle, Standard_Transient)
public:
  //! Predefined hatch types.
  enum Type : int
  {
    Type_Solid = 0,
    Type_GridDiagonal,
    Type_GridDiagonalWide,
    Type_GridVertical,
    Type_GridVerticalWide,
    Type_Diagonal45,
    Type_Diagonal45Wide,
    Type_Diagonal135,
    Type_Diagonal135Wide,
    Type_Horizontal,
    Type_HorizontalWide,
    Type_Vertical,
    Type_VerticalWide,
    Type_UserDefined
  };

  //! A predefined type; values outside the list are taken as solid.
  explicit Graphic3d_HatchStyle(Standard_Integer theType)
  : myHatchType(theType >= Type_Solid && theType < Type_UserDefined ? theType : Type_Solid) {}

  //! A pattern of the caller: a 32 x 32 image whose pixels with a non-zero
  //! first byte are set. An image of another size gives a solid style.
  explicit Graphic3d_HatchStyle(const quorvane::handle<Image_PixMap>& thePattern);

  Standard_Integer HatchType() const { return myHatchType; }

  //! The 128 bytes of a user pattern; null for predefined types.
  const Standard_Byte* Pattern() const { return myPattern.IsNull() ? nullptr : myPattern->Data(); }

private:
  quorvane::handle<NCollection_Buffer> myPattern;
  Standard_Integer myHatchType;
};

#endif
