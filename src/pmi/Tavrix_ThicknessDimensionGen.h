#ifndef Tavrix_ThicknessDimensionGen_HeaderFile
#define Tavrix_ThicknessDimensionGen_HeaderFile

#include <Tavrix_LinearDimensionGen.h>

//! A wall thickness built as one shape: a linear dimension of type
//! thickness with its text on the dimension line, as Tavrix_ThicknessDimension.
class Tavrix_ThicknessDimensionGen : public Tavrix_LinearDimensionGen
{
  QRV_DEFINE_RTTI(Tavrix_ThicknessDimensionGen, Tavrix_LinearDimensionGen)
public:
  explicit Tavrix_ThicknessDimensionGen(const TCollection_AsciiString& theName);
  Tavrix_ThicknessDimensionGen(const TCollection_AsciiString& theName, const gp_Pnt& theFirst, const gp_Pnt& theSecond);
  Tavrix_ThicknessDimensionGen(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape1,
                               const TopoDS_Shape& theShape2);
};

#endif
