#ifndef MeshPrsFaceViews_HeaderFile
#define MeshPrsFaceViews_HeaderFile

#include "MeshData_Adaptor.h"

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

//! Walks the meshes of a shape's faces in explorer order and hands each view
//! with its whole range to a functor: per face, first the volume views of a
//! volume container (tetrahedra, pyramids, prisms, hexahedra; kinds without
//! elements are left out), then the surface view (container or plain
//! triangulation). Every builder walks faces through here, so counting and
//! filling passes visit the same views in the same order.
namespace MeshPrsFaceViews
{
  enum ViewKinds : int
  {
    ViewKinds_Surface = 0x01,
    ViewKinds_Volume = 0x02,
    ViewKinds_All = 0x03
  };

  template <class AdaptorT, class FunctorT>
  inline void callVolumeKind(const MeshData_VolumeData& theMesh, const TopLoc_Location& theLoc, FunctorT& theFunctor)
  {
    const AdaptorT anAdaptor(theMesh, theLoc);
    if (anAdaptor.NbVolumeElements() > 0)
    {
      theFunctor(anAdaptor, anAdaptor.WholeRange(), theLoc);
    }
  }

  template <class FunctorT>
  inline void ForEach(const TopoDS_Shape& theShape, const int theKinds, FunctorT&& theFunctor)
  {
    if (theShape.IsNull())
    {
      return;
    }
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(aFaceIter.Current());
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(aFace, aLoc);
      if (aTris.IsNull())
      {
        continue;
      }
      const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get());
      if (aMesh == nullptr)
      {
        if ((theKinds & ViewKinds_Surface) != 0)
        {
          const MeshData_Adaptor<Poly_Triangulation> anAdaptor(*aTris, aLoc, aFace.Orientation());
          theFunctor(anAdaptor, anAdaptor.WholeRange(), aLoc);
        }
        continue;
      }
      if ((theKinds & ViewKinds_Volume) != 0)
      {
        if (const MeshData_VolumeData* aVolume = dynamic_cast<const MeshData_VolumeData*>(aMesh))
        {
          callVolumeKind<MeshData_AdaptorTetrahedra>(*aVolume, aLoc, theFunctor);
          callVolumeKind<MeshData_AdaptorPyramids>(*aVolume, aLoc, theFunctor);
          callVolumeKind<MeshData_AdaptorPrisms>(*aVolume, aLoc, theFunctor);
          callVolumeKind<MeshData_AdaptorHexahedra>(*aVolume, aLoc, theFunctor);
        }
      }
      if ((theKinds & ViewKinds_Surface) != 0)
      {
        const MeshData_Adaptor<MeshData_Data> anAdaptor(*aMesh, aLoc, aFace.Orientation());
        theFunctor(anAdaptor, anAdaptor.WholeRange(), aLoc);
      }
    }
  }

  //! The container meshes of the faces with their surface view.
  template <class FunctorT>
  inline void ForEachContainer(const TopoDS_Shape& theShape, FunctorT&& theFunctor)
  {
    ForEach(theShape, ViewKinds_Surface, [&](const auto& theAdaptor, const MeshData_DataRange& theRange, const TopLoc_Location& theLoc) {
      using AdaptorT = std::decay_t<decltype(theAdaptor)>;
      if constexpr (std::is_same<AdaptorT, MeshData_Adaptor<MeshData_Data>>::value)
      {
        theFunctor(theAdaptor, theRange, theLoc);
      }
    });
  }
}

#endif
