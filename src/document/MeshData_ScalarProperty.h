#ifndef MeshData_ScalarProperty_HeaderFile
#define MeshData_ScalarProperty_HeaderFile

#include <MeshData_Property.h>
#include <NCollection_Vector.hxx>

//! A quantity of one float per node or element, with its value range.
class MeshData_ScalarProperty : public MeshData_Property
{
public:
  //! Empty values in blocks of theIncrement (0: no value can be stored).
  MeshData_ScalarProperty(const TCollection_AsciiString& theName, const MappingType theMapping,
                          const Standard_Integer theIncrement);

  //! theCount values equal to theValue; the range is not touched.
  void Init(const Standard_Integer theCount, const float theValue);

  //! True when a range is known.
  bool HasRange() const { return myMinValue <= myMaxValue; }

public:
  NCollection_Vector<float> myValues; //!< value i belongs to node or element i
  double myMinValue;
  double myMaxValue;                  //!< myMinValue > myMaxValue: no range yet

  QRV_DEFINE_RTTI(MeshData_ScalarProperty, MeshData_Property)
};

#endif
