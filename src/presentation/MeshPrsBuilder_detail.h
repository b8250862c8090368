#ifndef MeshPrsBuilder_detail_HeaderFile
#define MeshPrsBuilder_detail_HeaderFile

#include "MeshPrsBuilder.h"

#include <cfloat>
#include <cmath>

//! Helpers shared by the builder's sources.
namespace MeshPrsBuilder_detail
{
  //! Smallest positive normalised double: a value range at most this wide is empty.
  constexpr double THE_MIN_RANGE = DBL_MIN;

  //! A double stored as single precision without overflowing to infinity.
  inline float clampToFloat(const double theValue)
  {
    const double aMax = 3.4028235e38;
    return float(theValue > aMax ? aMax : (theValue < -aMax ? -aMax : theValue));
  }

  inline NCollection_Vec3<float> toVec3f(const gp_Pnt& thePnt)
  {
    return NCollection_Vec3<float>(clampToFloat(thePnt.X()), clampToFloat(thePnt.Y()), clampToFloat(thePnt.Z()));
  }

  //! Node colour darkened to 70 %: the shared layout and free nodes are drawn lit, so raw colours look too bright.
  inline NCollection_Vec4<unsigned char> darkenedColor(const NCollection_Vec4<unsigned char>& theColor)
  {
    return NCollection_Vec4<unsigned char>((unsigned char)(float(theColor.r()) * 0.7f),
                                           (unsigned char)(float(theColor.g()) * 0.7f),
                                           (unsigned char)(float(theColor.b()) * 0.7f), theColor.a());
  }

  //! Widens a value range to [0, 1] for the quantity named "intensity", whose scale is absolute.
  inline void widenIntensityRange(const MeshData_ScalarProperty& theProp, double& theMin, double& theMax)
  {
    if (theProp.myName.IsEqual("intensity"))
    {
      theMin = std::min(theMin, 0.0);
      theMax = std::max(theMax, 1.0);
    }
  }

  //! Triangles and quads of a range; a whole view is counted from the mesh without visiting elements.
  template <class AdaptorT>
  inline void countElements(const AdaptorT& theAdaptor, const MeshData_DataRange& theRange, int& theNbTris, int& theNbQuads)
  {
    if (MeshData_IsWholeRange(theAdaptor, theRange))
    {
      theAdaptor.NbWholeElements(theNbTris, theNbQuads);
      return;
    }
    theNbTris = 0;
    theNbQuads = 0;
    NCollection_Vec4<int> anElem;
    for (int anElemIter = theRange.ElemLower; anElemIter <= theRange.ElemUpper; ++anElemIter)
    {
      theAdaptor.ElementOriented(anElem, anElemIter);
      if (anElem[3] == -1)
        ++theNbTris;
      else
        ++theNbQuads;
    }
  }

  //! Position of a node as a vertex: moved by the face placement when it has one.
  template <class AdaptorT>
  inline NCollection_Vec3<float> placedPosition(const AdaptorT& theAdaptor, const int theNode, const bool theToTransform)
  {
    if (!theToTransform)
    {
      return NCollection_Vec3<float>(theAdaptor.NodePosition(theNode));
    }
    const gp_Pnt aPnt = theAdaptor.TransformedPnt(theAdaptor.NodePnt(theNode));
    return NCollection_Vec3<float>(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z()));
  }
}

#endif
