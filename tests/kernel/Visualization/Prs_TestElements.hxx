#ifndef Prs_TestElements_HeaderFile
#define Prs_TestElements_HeaderFile

#include <Graphic3d_Group.hxx>
#include <Graphic3d_Structure.hxx>

#include <vector>

//! Reading back what a presentation gives the driver.
namespace Prs_TestElements
{
  //! The elements of a kind in the groups of a structure, in order (none for a null structure).
  inline std::vector<Graphic3d_Group::Element> elementsOf(const quorvane::handle<Graphic3d_Structure>& thePrs,
                                                          const Graphic3d_Group::ElementKind theKind)
  {
    std::vector<Graphic3d_Group::Element> aResult;
    if (thePrs.IsNull())
      return aResult;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
      {
        if (anIter.Value().Kind == theKind)
          aResult.push_back(anIter.Value());
      }
    }
    return aResult;
  }

  //! Vertex positions of an interleaved array (positions come first in each vertex).
  inline std::vector<Graphic3d_Vec3> positionsOf(const Graphic3d_Group::Element& theArray)
  {
    std::vector<Graphic3d_Vec3> aResult;
    for (Standard_Integer anIndex = 0; anIndex < theArray.Attributes->NbElements; ++anIndex)
      aResult.push_back(theArray.Attributes->Value<Graphic3d_Vec3>(anIndex));
    return aResult;
  }
}

#endif
