#include <VrmlAPI_Writer.hxx>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <OSD_FileTransaction.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <RWMesh_FaceIterator.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFPrs.hxx>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <locale>
#include <string>
#include <vector>

namespace
{
  //! The faces of one appearance, gathered into one indexed set.
  struct FaceSet
  {
    std::vector<gp_XYZ> Points;
    std::vector<gp_XYZ> Normals;
    std::vector<Standard_Integer> Triangles; //!< three 0-based indices per triangle
    Standard_Boolean HasNormals = Standard_True;
  };

  //! Polylines of the edges.
  struct LineSet
  {
    std::vector<gp_XYZ> Points;
    std::vector<std::vector<Standard_Integer>> Lines;
  };

  //! The material fields VRML knows, in sRGB.
  struct MaterialValues
  {
    float Diffuse[3];
    float Ambient[3];
    float Specular[3];
    float Emissive[3];
    double AmbientIntensity;
    double Shininess;
    double Transparency;
  };

  void toRgb(const Quantity_Color& theColor, float theRgb[3])
  {
    Standard_Real aR = 0.0, aG = 0.0, aB = 0.0;
    theColor.Values(aR, aG, aB, Quantity_TOC_sRGB);
    theRgb[0] = float(aR);
    theRgb[1] = float(aG);
    theRgb[2] = float(aB);
  }

  double luminance(const Quantity_Color& theColor)
  {
    return (theColor.Red() + theColor.Green() + theColor.Blue()) / 3.0;
  }

  //! VRML identifiers may not hold blanks, quotes, "#", ",", ".", brackets
  //! or braces, and may not start with a digit, "+" or "-".
  std::string identifier(const Standard_Integer theRank, const TCollection_AsciiString& theName)
  {
    std::string anId = "N" + std::to_string(theRank);
    if (theName.IsEmpty())
      return anId;
    anId += "_";
    for (const char aChar : theName.ToStdString())
    {
      const unsigned char aCode = static_cast<unsigned char>(aChar);
      anId += (std::isalnum(aCode) != 0 || aChar == '_' || aCode >= 0x80) ? aChar : '_';
    }
    return anId;
  }

  TCollection_AsciiString labelName(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (!theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return TCollection_AsciiString();
    return TCollection_AsciiString(aName->Get());
  }

  //! What makes two placements of a part look different: the style they inherit.
  TCollection_AsciiString styleKey(const XCAFPrs_Style& theStyle)
  {
    char aBuffer[160];
    const Quantity_ColorRGBA& aSurf = theStyle.GetColorSurfRGBA();
    const Quantity_Color& aCurv = theStyle.GetColorCurv();
    std::snprintf(aBuffer, sizeof(aBuffer), "%d|%d:%.6f,%.6f,%.6f,%.4f|%d:%.6f,%.6f,%.6f|%p", int(theStyle.IsVisible()),
                  int(theStyle.IsSetColorSurf()), aSurf.GetRGB().Red(), aSurf.GetRGB().Green(), aSurf.GetRGB().Blue(),
                  double(aSurf.Alpha()), int(theStyle.IsSetColorCurv()), aCurv.Red(), aCurv.Green(), aCurv.Blue(),
                  static_cast<const void*>(theStyle.Material().get()));
    return TCollection_AsciiString(aBuffer);
  }

  class VrmlOutput
  {
  public:
    VrmlOutput(std::ostream& theStream, const VrmlAPI_Writer& theWriter, const MaterialValues& theDefault,
               const VrmlAPI_RepresentationOfShape theRepresentation)
    : myStream(theStream),
      myDefault(theDefault),
      myRepresentation(theRepresentation),
      myIndent(0),
      myNbIds(0)
    {
      (void)theWriter;
    }

    std::ostream& Stream() { return myStream; }

    void Line(const std::string& theText)
    {
      myStream << std::string(size_t(myIndent) * 2, ' ') << theText << "\n";
    }
    void Open(const std::string& theText)
    {
      Line(theText);
      ++myIndent;
    }
    void Close(const std::string& theText)
    {
      --myIndent;
      Line(theText);
    }

    //! The faces of theFaces gathered by appearance (invisible ones left out).
    static void collectFaces(RWMesh_FaceIterator& theFaces,
                             NCollection_IndexedDataMap<XCAFPrs_Style, FaceSet, XCAFPrs_Style>& theSets)
    {
      for (; theFaces.More(); theFaces.Next())
      {
        const XCAFPrs_Style& aStyle = theFaces.FaceStyle();
        if (!aStyle.IsVisible())
          continue;
        FaceSet* aSet = theSets.ChangeSeek(aStyle);
        if (aSet == nullptr)
          aSet = &theSets.ChangeFromIndex(theSets.Add(aStyle, FaceSet()));
        const Standard_Integer anOffset = Standard_Integer(aSet->Points.size()) - theFaces.NodeLower();
        aSet->HasNormals = aSet->HasNormals && theFaces.HasNormals();
        for (Standard_Integer aNode = theFaces.NodeLower(); aNode <= theFaces.NodeUpper(); ++aNode)
        {
          aSet->Points.push_back(theFaces.NodeTransformed(aNode));
          if (aSet->HasNormals)
            aSet->Normals.push_back(theFaces.NormalTransformed(aNode).XYZ());
        }
        for (Standard_Integer anElem = theFaces.ElemLower(); anElem <= theFaces.ElemUpper(); ++anElem)
        {
          const Poly_Triangle aTriangle = theFaces.TriangleOriented(anElem);
          for (Standard_Integer i = 1; i <= 3; ++i)
            aSet->Triangles.push_back(aTriangle.Value(i) + anOffset);
        }
      }
    }

    //! Polylines of the edges of theShape: the polygons on the face
    //! triangulations, else the 3D polygons.
    static void collectEdges(const TopoDS_Shape& theShape, LineSet& theLines)
    {
      TopTools_MapOfShape aDone;
      for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
      {
        const TopoDS_Face& aFace = TopoDS::Face(aFaceIter.Current());
        TopLoc_Location aLocation;
        const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aFace, aLocation);
        if (aMesh.IsNull())
          continue;
        const gp_Trsf aTrsf = aLocation.Transformation();
        for (TopExp_Explorer anEdgeIter(aFace, TopAbs_EDGE); anEdgeIter.More(); anEdgeIter.Next())
        {
          const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeIter.Current());
          if (aDone.Contains(anEdge))
            continue;
          const quorvane::handle<Poly_PolygonOnTriangulation> aPolygon =
            BRep_Tool::PolygonOnTriangulation(anEdge, aMesh, aLocation);
          if (aPolygon.IsNull())
            continue;
          aDone.Add(anEdge);
          std::vector<Standard_Integer> aLine;
          for (Standard_Integer i = 1; i <= aPolygon->NbNodes(); ++i)
          {
            const Standard_Integer aNode = aPolygon->Node(i);
            if (aNode < 1 || aNode > aMesh->NbNodes())
              continue;
            gp_XYZ aPoint = aMesh->Node(aNode).XYZ();
            aTrsf.Transforms(aPoint);
            aLine.push_back(Standard_Integer(theLines.Points.size()));
            theLines.Points.push_back(aPoint);
          }
          if (aLine.size() >= 2)
            theLines.Lines.push_back(aLine);
        }
      }
      for (TopExp_Explorer anEdgeIter(theShape, TopAbs_EDGE); anEdgeIter.More(); anEdgeIter.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeIter.Current());
        if (aDone.Contains(anEdge))
          continue;
        TopLoc_Location aLocation;
        const quorvane::handle<Poly_Polygon3D>& aPolygon = BRep_Tool::Polygon3D(anEdge, aLocation);
        if (aPolygon.IsNull())
          continue;
        aDone.Add(anEdge);
        const gp_Trsf aTrsf = aLocation.Transformation();
        std::vector<Standard_Integer> aLine;
        for (Standard_Integer i = 1; i <= aPolygon->NbNodes(); ++i)
        {
          gp_XYZ aPoint = aPolygon->Nodes().Value(i).XYZ();
          aTrsf.Transforms(aPoint);
          aLine.push_back(Standard_Integer(theLines.Points.size()));
          theLines.Points.push_back(aPoint);
        }
        if (aLine.size() >= 2)
          theLines.Lines.push_back(aLine);
      }
    }

    MaterialValues materialOf(const XCAFPrs_Style& theStyle) const
    {
      MaterialValues aValues = myDefault;
      const quorvane::handle<XCAFDoc_VisMaterial>& aMaterial = theStyle.Material();
      if (!aMaterial.IsNull() && aMaterial->HasCommonMaterial())
      {
        const XCAFDoc_VisMaterialCommon& aCommon = aMaterial->CommonMaterial();
        toRgb(aCommon.DiffuseColor, aValues.Diffuse);
        toRgb(aCommon.AmbientColor, aValues.Ambient);
        toRgb(aCommon.SpecularColor, aValues.Specular);
        toRgb(aCommon.EmissiveColor, aValues.Emissive);
        const double aDiffuse = luminance(aCommon.DiffuseColor);
        aValues.AmbientIntensity = aDiffuse > 0.0 ? std::min(1.0, luminance(aCommon.AmbientColor) / aDiffuse) : 0.0;
        aValues.Shininess = aCommon.Shininess;
        aValues.Transparency = aCommon.Transparency;
      }
      else if (!aMaterial.IsNull() && !aMaterial->IsEmpty())
      {
        const Quantity_ColorRGBA aBase = aMaterial->BaseColor();
        toRgb(aBase.GetRGB(), aValues.Diffuse);
        aValues.Transparency = 1.0 - aBase.Alpha();
      }
      if (theStyle.IsSetColorSurf())
      {
        toRgb(theStyle.GetColorSurf(), aValues.Diffuse);
        aValues.Transparency = 1.0 - theStyle.GetColorSurfRGBA().Alpha();
      }
      return aValues;
    }

    //! Colours are single precision: six digits say all they hold.
    void writeTriple(const char* theField, const float theRgb[3])
    {
      char aBuffer[96];
      std::snprintf(aBuffer, sizeof(aBuffer), "%.6g %.6g %.6g", double(theRgb[0]), double(theRgb[1]), double(theRgb[2]));
      Line(std::string(theField) + " " + localeFree(aBuffer));
    }

    //! Numbers of big lists are formatted with std::to_chars (shortest
    //! round-trip form, never localised) into one buffer per list.
    static void appendNumber(std::string& theBuffer, const double theValue)
    {
      char aText[32];
      const std::to_chars_result aResult = std::to_chars(aText, aText + sizeof(aText), theValue);
      theBuffer.append(aText, aResult.ptr);
    }

    static void appendNumber(std::string& theBuffer, const Standard_Integer theValue)
    {
      char aText[16];
      const std::to_chars_result aResult = std::to_chars(aText, aText + sizeof(aText), theValue);
      theBuffer.append(aText, aResult.ptr);
    }

    void writePoints(const std::vector<gp_XYZ>& thePoints)
    {
      const std::string aPad(size_t(myIndent) * 2, ' ');
      std::string aBuffer;
      aBuffer.reserve(thePoints.size() * (aPad.size() + 40));
      for (const gp_XYZ& aPoint : thePoints)
      {
        aBuffer += aPad;
        appendNumber(aBuffer, aPoint.X());
        aBuffer += ' ';
        appendNumber(aBuffer, aPoint.Y());
        aBuffer += ' ';
        appendNumber(aBuffer, aPoint.Z());
        aBuffer += ",\n";
      }
      myStream.write(aBuffer.data(), std::streamsize(aBuffer.size()));
    }

    //! theNode { theField [ points ] }
    void writePointNode(const std::string& theNode, const std::string& theField, const std::vector<gp_XYZ>& thePoints)
    {
      Open(theNode + " {");
      Open(theField + " [");
      writePoints(thePoints);
      Close("]");
      Close("}");
    }

    //! The faces by appearance and the edges, as the representation asks.
    void collect(RWMesh_FaceIterator& theFaces, const TopoDS_Shape& theShape,
                 NCollection_IndexedDataMap<XCAFPrs_Style, FaceSet, XCAFPrs_Style>& theSets, LineSet& theLines) const
    {
      if (myRepresentation != VrmlAPI_WireFrameRepresentation)
        collectFaces(theFaces, theSets);
      if (myRepresentation != VrmlAPI_ShadedRepresentation)
        collectEdges(theShape, theLines);
    }

    void writeTriangles(const std::vector<Standard_Integer>& theTriangles)
    {
      const std::string aPad(size_t(myIndent) * 2, ' ');
      std::string aBuffer;
      aBuffer.reserve(theTriangles.size() / 3 * (aPad.size() + 32));
      for (size_t i = 0; i + 2 < theTriangles.size(); i += 3)
      {
        aBuffer += aPad;
        appendNumber(aBuffer, theTriangles[i]);
        aBuffer += ", ";
        appendNumber(aBuffer, theTriangles[i + 1]);
        aBuffer += ", ";
        appendNumber(aBuffer, theTriangles[i + 2]);
        aBuffer += ", -1,\n";
      }
      myStream.write(aBuffer.data(), std::streamsize(aBuffer.size()));
    }

    void writeLines(const std::vector<std::vector<Standard_Integer>>& theLines)
    {
      const std::string aPad(size_t(myIndent) * 2, ' ');
      std::string aBuffer;
      for (const std::vector<Standard_Integer>& aLine : theLines)
      {
        aBuffer += aPad;
        for (const Standard_Integer anIndex : aLine)
        {
          appendNumber(aBuffer, anIndex);
          aBuffer += ", ";
        }
        aBuffer += "-1,\n";
      }
      myStream.write(aBuffer.data(), std::streamsize(aBuffer.size()));
    }

    // VRML 2.0

    void writeMaterial2(const MaterialValues& theValues)
    {
      Open("appearance Appearance {");
      Open("material Material {");
      writeTriple("diffuseColor", theValues.Diffuse);
      writeTriple("specularColor", theValues.Specular);
      writeTriple("emissiveColor", theValues.Emissive);
      Line("ambientIntensity " + number(theValues.AmbientIntensity));
      Line("shininess " + number(theValues.Shininess));
      Line("transparency " + number(theValues.Transparency));
      Close("}");
      Close("}");
    }

    void writeFaceSet2(const XCAFPrs_Style& theStyle, const FaceSet& theSet)
    {
      if (theSet.Triangles.empty())
        return;
      Open("Shape {");
      writeMaterial2(materialOf(theStyle));
      Open("geometry IndexedFaceSet {");
      // Shapes of a CAD model are often open: both sides are drawn.
      Line("solid FALSE");
      Line("ccw TRUE");
      writePointNode("coord Coordinate", "point", theSet.Points);
      if (theSet.HasNormals && theSet.Normals.size() == theSet.Points.size())
      {
        writePointNode("normal Normal", "vector", theSet.Normals);
        Line("normalPerVertex TRUE");
      }
      Open("coordIndex [");
      writeTriangles(theSet.Triangles);
      Close("]");
      Close("}");
      Close("}");
    }

    void writeLineSet2(const LineSet& theLines)
    {
      if (theLines.Lines.empty())
        return;
      Open("Shape {");
      Open("appearance Appearance {");
      Open("material Material {");
      // Lines are not lit: their colour is the emissive one.
      writeTriple("emissiveColor", myDefault.Diffuse);
      Close("}");
      Close("}");
      Open("geometry IndexedLineSet {");
      writePointNode("coord Coordinate", "point", theLines.Points);
      Open("coordIndex [");
      writeLines(theLines.Lines);
      Close("]");
      Close("}");
      Close("}");
    }

    //! The Shape nodes of a shape: its faces by appearance, its edges.
    void writeShapeNodes2(RWMesh_FaceIterator& theFaces, const TopoDS_Shape& theShape)
    {
      NCollection_IndexedDataMap<XCAFPrs_Style, FaceSet, XCAFPrs_Style> aSets;
      LineSet aLines;
      collect(theFaces, theShape, aSets, aLines);
      for (Standard_Integer i = 1; i <= aSets.Extent(); ++i)
        writeFaceSet2(aSets.FindKey(i), aSets.FindFromIndex(i));
      writeLineSet2(aLines);
    }

    void openTransform(const gp_Trsf& theTrsf, const std::string& theDef)
    {
      Open((theDef.empty() ? std::string() : "DEF " + theDef + " ") + "Transform {");
      const gp_XYZ& aTranslation = theTrsf.TranslationPart();
      if (aTranslation.Modulus() > 0.0)
        Line("translation " + number(aTranslation.X()) + " " + number(aTranslation.Y()) + " " + number(aTranslation.Z()));
      gp_XYZ anAxis;
      Standard_Real anAngle = 0.0;
      if (theTrsf.GetRotation(anAxis, anAngle) && std::abs(anAngle) > 1.0e-12 && anAxis.Modulus() > 0.0)
      {
        anAxis.Normalize();
        Line("rotation " + number(anAxis.X()) + " " + number(anAxis.Y()) + " " + number(anAxis.Z()) + " " + number(anAngle));
      }
      const Standard_Real aScale = theTrsf.ScaleFactor();
      if (std::abs(aScale - 1.0) > 1.0e-12)
        Line("scale " + number(aScale) + " " + number(aScale) + " " + number(aScale));
      Open("children [");
    }

    void closeTransform()
    {
      Close("]");
      Close("}");
    }

    //! Writes the node of theLabel with the style its ancestors give it.
    //! A placed part is written through its placement, whose own style
    //! (colours of this instance) wins over the part's; the part's own
    //! style wins over the ancestors'.
    void writeLabel(const TDF_Label& theLabel, const XCAFPrs_Style& theInherited)
    {
      TDF_Label aReferred;
      if (!XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred))
      {
        writeInstance(theLabel, theLabel, theInherited);
        return;
      }
      // A hidden placement leaves no empty transform behind.
      const Quantity_ColorRGBA aLayerColor{ Quantity_Color(Quantity_NOC_WHITE) };
      if (!theInherited.IsVisible() || !XCAFPrs::StyleOf(theLabel, aLayerColor).IsVisible()
          || !XCAFPrs::StyleOf(aReferred, aLayerColor).IsVisible())
        return;
      openTransform(XCAFDoc_ShapeTool::GetLocation(theLabel).Transformation(), std::string());
      writeInstance(aReferred, theLabel, theInherited);
      closeTransform();
    }

    //! Writes the part or assembly thePart as placed by thePlacement (the
    //! same label when not placed), or uses it again when it was written
    //! already with the same styles.
    void writeInstance(const TDF_Label& thePart, const TDF_Label& thePlacement, const XCAFPrs_Style& theInherited)
    {
      const Quantity_ColorRGBA aLayerColor{ Quantity_Color(Quantity_NOC_WHITE) };
      const XCAFPrs_Style aPlacementStyle =
        thePlacement != thePart ? XCAFPrs::StyleOf(thePlacement, aLayerColor) : XCAFPrs_Style();
      XCAFPrs_Style aNodeStyle = theInherited;
      XCAFPrs::MergeStyle(aNodeStyle, XCAFPrs::StyleOf(thePart, aLayerColor));
      XCAFPrs::MergeStyle(aNodeStyle, aPlacementStyle);
      if (!aNodeStyle.IsVisible())
        return;

      TCollection_AsciiString anEntry;
      TDF_Tool::Entry(thePart, anEntry);
      XCAFPrs_Style aKeyStyle = theInherited;
      XCAFPrs::MergeStyle(aKeyStyle, aPlacementStyle);
      const TCollection_AsciiString aKey = anEntry + "|" + styleKey(aKeyStyle);
      if (const std::string* anId = myDefs.Seek(aKey))
      {
        Line("USE " + *anId);
        return;
      }
      const std::string anId = identifier(++myNbIds, labelName(thePart));
      myDefs.Bind(aKey, anId);
      Open("DEF " + anId + " Group {");
      Open("children [");
      if (XCAFDoc_ShapeTool::IsAssembly(thePart))
      {
        TDF_LabelSequence aComponents;
        XCAFDoc_ShapeTool::GetComponents(thePart, aComponents);
        for (Standard_Integer i = 1; i <= aComponents.Length(); ++i)
          writeLabel(aComponents.Value(i), aNodeStyle);
      }
      else
      {
        // The faces through the placement: its style settings hold the
        // instance's colours over the part's.
        RWMesh_FaceIterator aFaces(thePlacement, TopLoc_Location(), Standard_True, theInherited);
        writeShapeNodes2(aFaces, XCAFDoc_ShapeTool::GetShape(thePart).Located(TopLoc_Location()));
      }
      Close("]");
      Close("}");
    }

    // VRML 1.0

    void writeShape1(RWMesh_FaceIterator& theFaces, const TopoDS_Shape& theShape)
    {
      NCollection_IndexedDataMap<XCAFPrs_Style, FaceSet, XCAFPrs_Style> aSets;
      LineSet aLines;
      collect(theFaces, theShape, aSets, aLines);
      for (Standard_Integer i = 1; i <= aSets.Extent(); ++i)
      {
        const FaceSet& aSet = aSets.FindFromIndex(i);
        if (aSet.Triangles.empty())
          continue;
        const MaterialValues aValues = materialOf(aSets.FindKey(i));
        Open("Separator {");
        Open("Material {");
        writeTriple("ambientColor", aValues.Ambient);
        writeTriple("diffuseColor", aValues.Diffuse);
        writeTriple("specularColor", aValues.Specular);
        writeTriple("emissiveColor", aValues.Emissive);
        Line("shininess " + number(aValues.Shininess));
        Line("transparency " + number(aValues.Transparency));
        Close("}");
        Line("ShapeHints { vertexOrdering COUNTERCLOCKWISE }");
        writePointNode("Coordinate3", "point", aSet.Points);
        const bool hasNormals = aSet.HasNormals && aSet.Normals.size() == aSet.Points.size();
        if (hasNormals)
        {
          writePointNode("Normal", "vector", aSet.Normals);
          Line("NormalBinding { value PER_VERTEX_INDEXED }");
        }
        Open("IndexedFaceSet {");
        Open("coordIndex [");
        writeTriangles(aSet.Triangles);
        Close("]");
        if (hasNormals)
        {
          Open("normalIndex [");
          writeTriangles(aSet.Triangles);
          Close("]");
        }
        Close("}");
        Close("}");
      }
      if (aLines.Lines.empty())
        return;
      Open("Separator {");
      Open("Material {");
      writeTriple("emissiveColor", myDefault.Diffuse);
      Close("}");
      writePointNode("Coordinate3", "point", aLines.Points);
      Open("IndexedLineSet {");
      Open("coordIndex [");
      writeLines(aLines.Lines);
      Close("]");
      Close("}");
      Close("}");
    }

    std::string number(const double theValue) const
    {
      char aBuffer[32];
      std::snprintf(aBuffer, sizeof(aBuffer), "%.10g", theValue);
      return localeFree(aBuffer);
    }

    //! A decimal comma (from the process locale) would break the file.
    static std::string localeFree(char* theText)
    {
      for (char* aChar = theText; *aChar != '\0'; ++aChar)
      {
        if (*aChar == ',')
          *aChar = '.';
      }
      return theText;
    }

  private:
    std::ostream& myStream;
    MaterialValues myDefault;
    VrmlAPI_RepresentationOfShape myRepresentation;
    int myIndent;
    Standard_Integer myNbIds;
    NCollection_DataMap<TCollection_AsciiString, std::string> myDefs;
  };

  //! A stream set up for VRML numbers: locale-free, enough digits.
  void prepareStream(std::ostream& theStream)
  {
    theStream.imbue(std::locale::classic());
    theStream.precision(10);
  }
}

VrmlAPI_Writer::VrmlAPI_Writer()
{
  ResetToDefaults();
}

void VrmlAPI_Writer::ResetToDefaults()
{
  myRepresentation = VrmlAPI_ShadedRepresentation;
  myDeflection = -1.0;
  myTransparency = 0.0;
  myShininess = 0.2;
  myAmbientIntensity = 0.2;
  myAmbientColor = Quantity_Color(0.2, 0.2, 0.2, Quantity_TOC_sRGB);
  myDiffuseColor = Quantity_Color(0.8, 0.8, 0.8, Quantity_TOC_sRGB);
  mySpecularColor = Quantity_Color(0.0, 0.0, 0.0, Quantity_TOC_sRGB);
  myEmissiveColor = Quantity_Color(0.0, 0.0, 0.0, Quantity_TOC_sRGB);
}

namespace
{
  MaterialValues defaultMaterial(const Quantity_Color& theAmbient, const Quantity_Color& theDiffuse,
                                 const Quantity_Color& theSpecular, const Quantity_Color& theEmissive,
                                 const Standard_Real theAmbientIntensity, const Standard_Real theShininess,
                                 const Standard_Real theTransparency)
  {
    MaterialValues aValues;
    toRgb(theAmbient, aValues.Ambient);
    toRgb(theDiffuse, aValues.Diffuse);
    toRgb(theSpecular, aValues.Specular);
    toRgb(theEmissive, aValues.Emissive);
    aValues.AmbientIntensity = theAmbientIntensity;
    aValues.Shininess = theShininess;
    aValues.Transparency = theTransparency;
    return aValues;
  }

  //! Writes the file theFile through theWrite; it replaces an earlier file
  //! only when whole. A file that cannot be made or written is reported.
  template <class TheWrite>
  Standard_Boolean writeFile(const Standard_CString theFile, const TheWrite& theWrite)
  {
    TCollection_AsciiString anError;
    const Standard_Boolean isDone = OSD_FileTransaction::WriteFile(theFile, theWrite, anError);
    if (!anError.IsEmpty())
      Message::DefaultMessenger()->Send(anError, Message_Fail);
    return isDone;
  }
}

Standard_Boolean VrmlAPI_Writer::Write(const TopoDS_Shape& theShape, std::ostream& theStream,
                                       const Standard_Integer theVersion) const
{
  if (theShape.IsNull() || (theVersion != 1 && theVersion != 2))
    return Standard_False;
  prepareStream(theStream);
  VrmlOutput anOutput(theStream, *this,
                      defaultMaterial(myAmbientColor, myDiffuseColor, mySpecularColor, myEmissiveColor,
                                      myAmbientIntensity, myShininess, myTransparency),
                      myRepresentation);
  RWMesh_FaceIterator aFaces(theShape);
  if (theVersion == 1)
  {
    theStream << "#VRML V1.0 ascii\n\n";
    anOutput.Open("Separator {");
    anOutput.writeShape1(aFaces, theShape);
    anOutput.Close("}");
  }
  else
  {
    theStream << "#VRML V2.0 utf8\n\n";
    anOutput.Open("Group {");
    anOutput.Open("children [");
    anOutput.writeShapeNodes2(aFaces, theShape);
    anOutput.Close("]");
    anOutput.Close("}");
  }
  theStream.flush();
  return !theStream.fail();
}

Standard_Boolean VrmlAPI_Writer::Write(const TopoDS_Shape& theShape, const Standard_CString theFile,
                                       const Standard_Integer theVersion) const
{
  if (theShape.IsNull() || theFile == nullptr || (theVersion != 1 && theVersion != 2))
    return Standard_False;
  return writeFile(theFile, [&](std::ostream& theStream) { return Write(theShape, theStream, theVersion); });
}

Standard_Boolean VrmlAPI_Writer::WriteDoc(const quorvane::handle<TDocStd_Document>& theDocument, std::ostream& theStream,
                                          const Standard_Real theScale) const
{
  if (theDocument.IsNull())
    return Standard_False;
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
  if (aRoots.IsEmpty())
    return Standard_False;

  prepareStream(theStream);
  VrmlOutput anOutput(theStream, *this,
                      defaultMaterial(myAmbientColor, myDiffuseColor, mySpecularColor, myEmissiveColor,
                                      myAmbientIntensity, myShininess, myTransparency),
                      myRepresentation);
  theStream << "#VRML V2.0 utf8\n\n";
  anOutput.Open("Transform {");
  const Standard_Real aScale = theScale > 0.0 ? theScale : 1.0;
  anOutput.Line("scale " + anOutput.number(aScale) + " " + anOutput.number(aScale) + " " + anOutput.number(aScale));
  anOutput.Open("children [");
  for (Standard_Integer i = 1; i <= aRoots.Length(); ++i)
    anOutput.writeLabel(aRoots.Value(i), XCAFPrs_Style());
  anOutput.Close("]");
  anOutput.Close("}");
  theStream.flush();
  return !theStream.fail();
}

Standard_Boolean VrmlAPI_Writer::WriteDoc(const quorvane::handle<TDocStd_Document>& theDocument,
                                          const Standard_CString theFile, const Standard_Real theScale) const
{
  if (theDocument.IsNull() || theFile == nullptr)
    return Standard_False;
  return writeFile(theFile, [&](std::ostream& theStream) { return WriteDoc(theDocument, theStream, theScale); });
}
