#ifndef XtData_ChainWalk_HeaderFile
#define XtData_ChainWalk_HeaderFile

#include "XtData_Object.h"

#include <Interface_EntityIterator.hxx>

#include <unordered_set>

//! Walks of linked entities for OwnShared. A chain of a damaged file may
//! loop back on itself anywhere: every walk stops at an entity it has
//! already listed, so it ends on any input.
namespace XtData_ChainWalk
{
  //! Adds theFirst when it is a TheFirstClass, then the entities that follow
  //! through theNext while each is a TheClass.
  template <class TheFirstClass, class TheClass, class TheNext>
  void Add(Interface_EntityIterator& theIterator, const quorvane::handle<XtData_Object>& theFirst, TheNext theNext)
  {
    std::unordered_set<const Standard_Transient*> aListed;
    quorvane::handle<XtData_Object> aMember = quorvane::handle<TheFirstClass>::DownCast(theFirst);
    while (!aMember.IsNull() && aListed.insert(aMember.get()).second)
    {
      theIterator.GetOneItem(aMember);
      const quorvane::handle<TheClass> aLink = quorvane::handle<TheClass>::DownCast(aMember);
      if (aLink.IsNull())
      {
        break;
      }
      aMember = quorvane::handle<TheClass>::DownCast(theNext(*aLink));
    }
  }

  //! The same when the first entity and the followers are of one class.
  template <class TheClass, class TheNext>
  void Add(Interface_EntityIterator& theIterator, const quorvane::handle<XtData_Object>& theFirst, TheNext theNext)
  {
    Add<TheClass, TheClass>(theIterator, theFirst, theNext);
  }

  //! Adds every element of theArray (a null array adds nothing).
  template <class TheArray>
  void AddAll(Interface_EntityIterator& theIterator, const quorvane::handle<TheArray>& theArray)
  {
    if (theArray.IsNull())
    {
      return;
    }
    for (int i = theArray->Lower(); i <= theArray->Upper(); ++i)
    {
      theIterator.GetOneItem(theArray->Value(i));
    }
  }
}

#endif
