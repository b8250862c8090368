#ifndef MeshData_DataVector_HeaderFile
#define MeshData_DataVector_HeaderFile

#include <NCollection_Vector.hxx>

//! Block vector of mesh items. Fillers that know their final count clear
//! the vector and set the increment to that count, so that everything lands
//! in one block; an increment of 0 accepts no item until it is set.
template <class TheItemType>
class MeshData_DataVector : public NCollection_Vector<TheItemType>
{
public:
  typedef TheItemType value_type;

  explicit MeshData_DataVector(const Standard_Integer theIncrement = 256,
                               const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr)
  : NCollection_Vector<TheItemType>(theIncrement, theAllocator) {}

  virtual ~MeshData_DataVector() {}
};

#endif
