#ifndef TopLoc_Datum3D_HeaderFile
#define TopLoc_Datum3D_HeaderFile

#include <gp_Trsf.hxx>
#include <Standard_Type.hxx>

//! An elementary coordinate system change, shared by handle between the
//! locations built on it. Locations compare datums by identity, so two
//! datums with equal transformations are still different datums.
class TopLoc_Datum3D : public Standard_Transient
{
public:
  //! The identity.
  TopLoc_Datum3D() {}
  TopLoc_Datum3D(const gp_Trsf& theT) : myTrsf(theT) {}

  const gp_Trsf& Transformation() const { return myTrsf; }
  const gp_Trsf& Trsf() const { return myTrsf; }
  gp_TrsfForm Form() const { return myTrsf.Form(); }

  void ShallowDump(Standard_OStream& theStream) const
  {
    theStream << " TopLoc_Datum3D " << static_cast<const void*>(this) << std::endl;
    for (Standard_Integer aRow = 1; aRow <= 3; ++aRow)
    {
      theStream << "  (";
      for (Standard_Integer aCol = 1; aCol <= 4; ++aCol)
        theStream << myTrsf.Value(aRow, aCol) << (aCol < 4 ? "," : ")");
      theStream << std::endl;
    }
  }

  QRV_DEFINE_RTTI(TopLoc_Datum3D, Standard_Transient)

private:
  gp_Trsf myTrsf;
};

#endif
