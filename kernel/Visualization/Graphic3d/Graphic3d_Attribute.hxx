#ifndef Graphic3d_Attribute_HeaderFile
#define Graphic3d_Attribute_HeaderFile

#include <Graphic3d_TypeOfAttribute.hxx>
#include <Graphic3d_TypeOfData.hxx>
#include <Standard_TypeDef.hxx>

//! One vertex attribute of a buffer: what it means and how it is stored.
struct Graphic3d_Attribute
{
  Graphic3d_TypeOfAttribute Id;
  Graphic3d_TypeOfData DataType;

  //! Size of one value in bytes.
  Standard_Integer Stride() const { return Stride(DataType); }

  //! Size in bytes of one value of a type.
  static Standard_Integer Stride(const Graphic3d_TypeOfData theType)
  {
    switch (theType)
    {
      case Graphic3d_TOD_USHORT: return 2;
      case Graphic3d_TOD_UINT:   return 4;
      case Graphic3d_TOD_VEC2:   return 8;
      case Graphic3d_TOD_VEC3:   return 12;
      case Graphic3d_TOD_VEC4:   return 16;
      case Graphic3d_TOD_VEC4UB: return 4;
      case Graphic3d_TOD_FLOAT:  return 4;
    }
    return 0;
  }
};

#endif
