#ifndef XCAF_TestTools_HeaderFile
#define XCAF_TestTools_HeaderFile

#include <BRep_Builder.hxx>
#include <gp_Trsf.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TDF_Tool.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <initializer_list>
#include <string>

//! Small documents and shapes for the XCAF tests.
namespace XCAF_TestTools
{
  //! A new document with the XCAF layout.
  inline quorvane::handle<TDocStd_Document> NewDocument()
  {
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    return aDocument;
  }

  //! A solid made of a shell of theNbFaces faces (no geometry is needed to
  //! tell shapes apart: each call gives new TShapes).
  inline TopoDS_Solid MakeSolid(const int theNbFaces = 2)
  {
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    for (int i = 0; i < theNbFaces; ++i)
    {
      TopoDS_Face aFace;
      aBuilder.MakeFace(aFace);
      aBuilder.Add(aShell, aFace);
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }

  inline TopoDS_Compound MakeCompound(std::initializer_list<TopoDS_Shape> theShapes)
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : theShapes)
      aBuilder.Add(aCompound, aShape);
    return aCompound;
  }

  inline TopLoc_Location Translation(const double theX, const double theY, const double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTrsf);
  }

  //! The translation part of a location.
  inline gp_XYZ Offset(const TopLoc_Location& theLocation)
  {
    return theLocation.Transformation().TranslationPart();
  }

  inline std::string Entry(const TDF_Label& theLabel)
  {
    return TDF_Tool::Entry(theLabel).ToCString();
  }

  inline std::string NameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    return theLabel.FindAttribute(TDataStd_Name::GetID(), aName) ? TCollection_AsciiString(aName->Get()).ToCString()
                                                                 : std::string();
  }
}

#endif
