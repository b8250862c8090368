#ifndef Exchange_TestTools_HeaderFile
#define Exchange_TestTools_HeaderFile

#include <BRep_Builder.hxx>
#include <Interface_CheckIterator.hxx>
#include <Poly_Triangulation.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

//! Meshed shapes and documents for the exchange tests.
namespace Exchange_TestTools
{
  inline quorvane::handle<TDocStd_Document> NewDocument()
  {
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    return aDocument;
  }

  //! A face carrying a quad (two triangles, counter-clockwise seen from
  //! the side theNormal points to), with normals when asked.
  inline TopoDS_Face MakeQuad(const std::array<gp_Pnt, 4>& theCorners, const gp_Dir& theNormal,
                              const bool theWithNormals = true)
  {
    quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(4, 2, Standard_False, theWithNormals);
    for (int i = 0; i < 4; ++i)
    {
      aMesh->SetNode(i + 1, theCorners[i]);
      if (theWithNormals)
        aMesh->SetNormal(i + 1, theNormal);
    }
    aMesh->SetTriangle(1, Poly_Triangle(1, 2, 3));
    aMesh->SetTriangle(2, Poly_Triangle(1, 3, 4));
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aMesh);
    return aFace;
  }

  //! A unit box of six meshed faces in one shell and solid.
  inline TopoDS_Solid MakeBox(const double theSize = 1.0, const bool theWithNormals = true)
  {
    const double s = theSize;
    const gp_Pnt p000(0, 0, 0), p100(s, 0, 0), p110(s, s, 0), p010(0, s, 0);
    const gp_Pnt p001(0, 0, s), p101(s, 0, s), p111(s, s, s), p011(0, s, s);
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    aBuilder.Add(aShell, MakeQuad({ p000, p010, p110, p100 }, gp_Dir(0, 0, -1), theWithNormals));
    aBuilder.Add(aShell, MakeQuad({ p001, p101, p111, p011 }, gp_Dir(0, 0, 1), theWithNormals));
    aBuilder.Add(aShell, MakeQuad({ p000, p100, p101, p001 }, gp_Dir(0, -1, 0), theWithNormals));
    aBuilder.Add(aShell, MakeQuad({ p010, p011, p111, p110 }, gp_Dir(0, 1, 0), theWithNormals));
    aBuilder.Add(aShell, MakeQuad({ p000, p001, p011, p010 }, gp_Dir(-1, 0, 0), theWithNormals));
    aBuilder.Add(aShell, MakeQuad({ p100, p110, p111, p101 }, gp_Dir(1, 0, 0), theWithNormals));
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }

  inline TopLoc_Location Translation(const double theX, const double theY, const double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTrsf);
  }

  inline std::string NameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (!theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return std::string();
    return TCollection_AsciiString(aName->Get()).ToCString();
  }

  //! Sets (or, with a null value, removes) SOURCE_DATE_EPOCH, the date
  //! written files record, for the life of the object; then puts the former
  //! state back.
  class ScopedEpoch
  {
  public:
    explicit ScopedEpoch(const char* theValue)
    {
      if (const char* aFormer = std::getenv("SOURCE_DATE_EPOCH"))
        myFormer = aFormer;
      if (theValue != nullptr)
        ::setenv("SOURCE_DATE_EPOCH", theValue, 1);
      else
        ::unsetenv("SOURCE_DATE_EPOCH");
    }
    ~ScopedEpoch()
    {
      if (myFormer)
        ::setenv("SOURCE_DATE_EPOCH", myFormer->c_str(), 1);
      else
        ::unsetenv("SOURCE_DATE_EPOCH");
    }
    ScopedEpoch(const ScopedEpoch&) = delete;
    ScopedEpoch& operator=(const ScopedEpoch&) = delete;

  private:
    std::optional<std::string> myFormer;
  };

  //! Every message of a transfer's checks, one a line: "fail: ...", then
  //! (when asked) "warning: ...".
  inline std::string Messages(const Interface_CheckIterator& theChecks, const bool theWithWarnings = true)
  {
    std::string aText;
    for (theChecks.Start(); theChecks.More(); theChecks.Next())
    {
      for (Standard_Integer i = 1; i <= theChecks.Value()->NbFails(); ++i)
        aText += std::string("fail: ") + theChecks.Value()->CFail(i) + "\n";
      for (Standard_Integer i = 1; theWithWarnings && i <= theChecks.Value()->NbWarnings(); ++i)
        aText += std::string("warning: ") + theChecks.Value()->CWarning(i) + "\n";
    }
    return aText;
  }
}

#endif
