#ifndef MeshData_Vec3Property_HeaderFile
#define MeshData_Vec3Property_HeaderFile

#include <MeshData_ScalarProperty.h>
#include <NCollection_Vec3.hxx>
#include <gp_XYZ.hxx>

//! A quantity of one vector per node or element; the inherited values hold
//! the vector lengths, so colouring by value shows the magnitude.
class MeshData_Vec3Property : public MeshData_ScalarProperty
{
public:
  MeshData_Vec3Property(const TCollection_AsciiString& theName, const MappingType theMapping,
                        const Standard_Integer theIncrement);

  //! theCount vectors theVector with lengths theValue.
  void Init(const Standard_Integer theCount, const NCollection_Vec3<float>& theVector, const float theValue);

  //! Stores vector theIndex (growing the vectors as needed); unless a
  //! coordinate is NaN, also its length and the widened range.
  void SetValue(const Standard_Integer theIndex, const gp_XYZ& theVector);

public:
  NCollection_Vector<NCollection_Vec3<float>> myVectors;

  QRV_DEFINE_RTTI(MeshData_Vec3Property, MeshData_ScalarProperty)
};

#endif
