#ifndef CmdLabelOwners_HeaderFile
#define CmdLabelOwners_HeaderFile

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <VelkContext.h>

#include <vector>

namespace CmdLabelOwners
{
  //! The label owners of the context's shape presentations, displayed or
  //! erased, for which theToTake holds, in context order. They are gathered
  //! before anything is changed, as removing an owner changes its
  //! presentation's list.
  template <typename Predicate>
  std::vector<quorvane::handle<CafShapeOwner>> Collect(const VelkContext& theCtx, Predicate theToTake)
  {
    std::vector<quorvane::handle<CafShapeOwner>> anOwners;
    for (AIS_DataMapOfIOStatus::Iterator anObjIter(theCtx.Objects()); anObjIter.More(); anObjIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObjIter.Key());
      if (aPrs.IsNull())
        continue;
      for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(aPrs->Owners()); anIter.More();
           anIter.Next())
      {
        const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
        if (!anOwner.IsNull() && !anOwner->Label().IsNull() && theToTake(*anOwner->Label()))
          anOwners.push_back(anOwner);
      }
    }
    return anOwners;
  }
}

#endif
