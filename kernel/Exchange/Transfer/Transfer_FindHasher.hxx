#ifndef Transfer_FindHasher_HeaderFile
#define Transfer_FindHasher_HeaderFile

#include <Standard_Integer.hxx>
#include <Transfer_Finder.hxx>

//! Hashes finders by the value they stand for, so that two finders made
//! for one value are one key of a finder process.
class Transfer_FindHasher
{
public:
  static Standard_Integer HashCode(const quorvane::handle<Transfer_Finder>& theFinder,
                                   const Standard_Integer theUpperBound)
  {
    return ::HashCode(std::uint64_t(theFinder.IsNull() ? 0 : theFinder->GetHashCode()), theUpperBound);
  }

  static Standard_Boolean IsEqual(const quorvane::handle<Transfer_Finder>& theFinder1,
                                  const quorvane::handle<Transfer_Finder>& theFinder2)
  {
    if (theFinder1 == theFinder2)
      return Standard_True;
    if (theFinder1.IsNull() || theFinder2.IsNull())
      return Standard_False;
    return theFinder1->GetHashCode() == theFinder2->GetHashCode() && theFinder1->Equates(theFinder2);
  }
};

#endif
