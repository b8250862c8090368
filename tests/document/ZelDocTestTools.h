#ifndef ZelDocTestTools_HeaderFile
#define ZelDocTestTools_HeaderFile

#include "DocumentTestTools.h"
#include <ZelDocument.h>

#include <BRep_Builder.hxx>
#include <TDF_Tool.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <string>

//! Documents and shapes shared by the document tests.
namespace ZelDocTest
{
  inline TopLoc_Location Translation(const double theX, const double theY, const double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTrsf);
  }

  inline TopLoc_Location RotationZ(const double theAngle)
  {
    gp_Trsf aTrsf;
    aTrsf.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)), theAngle);
    return TopLoc_Location(aTrsf);
  }

  //! A face carrying a one-triangle mesh container at theOffset along X.
  inline TopoDS_Face MeshFace(const float theOffset = 0.0f)
  {
    return MeshData_Data::MakeFace(DocumentTest::MakeMesh(
      {{theOffset, 0.0f, 0.0f}, {theOffset + 1.0f, 0.0f, 0.0f}, {theOffset, 1.0f, 0.0f}}, {DocumentTest::Tri(0, 1, 2)}));
  }

  //! A face carrying a plain kernel triangulation of one triangle.
  inline TopoDS_Face PlainFace()
  {
    quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, false);
    aTri->SetNode(1, gp_Pnt(0.0, 0.0, 0.0));
    aTri->SetNode(2, gp_Pnt(1.0, 0.0, 0.0));
    aTri->SetNode(3, gp_Pnt(0.0, 1.0, 0.0));
    aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aTri);
    return aFace;
  }

  //! An empty document of its own application.
  inline quorvane::handle<ZelDocument> NewDoc()
  {
    return new ZelDocument(ZelDocument::CreateXCAFApp());
  }

  //! theShape added as a free shape (a located one becomes a reference).
  inline TDF_Label AddShape(const quorvane::handle<ZelDocument>& theDoc, const TopoDS_Shape& theShape)
  {
    return XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->AddShape(theShape, false);
  }

  inline TopoDS_Shape Compound(std::initializer_list<TopoDS_Shape> theShapes)
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : theShapes)
      aBuilder.Add(aCompound, aShape);
    return aCompound;
  }

  inline std::string Entry(const TDF_Label& theLabel)
  {
    return TDF_Tool::Entry(theLabel).ToCString();
  }

  //! Two levels with shared parts:
  //!   Top (free assembly)
  //!     TopSub1 -> Sub at Translation(10, 0, 0)
  //!     TopSub2 -> Sub at Translation(0, 20, 0)
  //!     TopPart -> PartA at Translation(0, 0, 30)
  //!   Sub (assembly)
  //!     SubA -> PartA at Translation(1, 0, 0)
  //!     SubB -> PartB at RotationZ(pi/2)
  struct TwoLevelAssembly
  {
    quorvane::handle<ZelDocument> Doc;
    TDF_Label PartA, PartB, Sub, Top;
    TDF_Label SubA, SubB, TopSub1, TopSub2, TopPart;

    explicit TwoLevelAssembly(const quorvane::handle<TDocStd_Application>& theApp = ZelDocument::CreateXCAFApp())
    : Doc(new ZelDocument(theApp))
    {
      const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(Doc->Document()->Main());
      PartA = aTool->AddShape(MeshFace(), false);
      PartB = aTool->AddShape(PlainFace(), false);
      Sub = aTool->NewShape();
      SubA = aTool->AddComponent(Sub, PartA, Translation(1.0, 0.0, 0.0));
      SubB = aTool->AddComponent(Sub, PartB, RotationZ(M_PI / 2.0));
      Top = aTool->NewShape();
      TopSub1 = aTool->AddComponent(Top, Sub, Translation(10.0, 0.0, 0.0));
      TopSub2 = aTool->AddComponent(Top, Sub, Translation(0.0, 20.0, 0.0));
      TopPart = aTool->AddComponent(Top, PartA, Translation(0.0, 0.0, 30.0));
      aTool->UpdateAssemblies();
    }

    quorvane::handle<XCAFDoc_ShapeTool> Tool() const
    {
      return XCAFDoc_DocumentTool::ShapeTool(Doc->Document()->Main());
    }

    //! The path id of a chain of labels from a free shape down.
    static TCollection_AsciiString PathId(std::initializer_list<TDF_Label> theLabels)
    {
      TCollection_AsciiString anId;
      for (const TDF_Label& aLabel : theLabels)
      {
        if (!anId.IsEmpty())
          anId += "/";
        anId += TDF_Tool::Entry(aLabel);
        anId += ".";
      }
      return anId;
    }
  };

  //! Translation part of a location.
  inline gp_XYZ Offset(const TopLoc_Location& theLoc)
  {
    return theLoc.Transformation().TranslationPart();
  }
}

#endif
