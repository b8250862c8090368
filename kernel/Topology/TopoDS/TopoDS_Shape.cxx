#include <TopoDS_Shape.hxx>

#include <NCollection_DefaultHasher.hxx>

#include <climits>

Standard_Integer TopoDS_Shape::HashCode(const Standard_Integer theUpperBound) const
{
  const std::uint64_t aPtr = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(myTShape.get()));
  const std::uint64_t aLoc = static_cast<std::uint64_t>(myLocation.HashCode(INT_MAX));
  return NCollection_HashDetail::Bucket(aPtr ^ (aLoc * 0x9e3779b97f4a7c15ULL), theUpperBound);
}

void TopoDS_Shape::EmptyCopy()
{
  myTShape = TopoDS_Detail::CheckedTShape(myTShape, "TopoDS_Shape::EmptyCopy")->EmptyCopy();
}
