#include "Render_BaselineCases.hxx"

#include <CafShapePrs.h>

#include <AIS_Manipulator.hxx>
#include <AIS_RubberBand.hxx>
#include <AIS_ViewCube.hxx>
#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_CubeMapPacked.hxx>
#include <Graphic3d_HatchStyle.hxx>
#include <Graphic3d_MarkerImage.hxx>
#include <Graphic3d_Text.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <V3d_PositionalLight.hxx>
#include <V3d_SpotLight.hxx>
#include <V3d_Trihedron.hxx>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace OpenGl_TestViewer;

namespace
{
  typedef Render_BaselineCase::DrawFunction DrawFunction;
  typedef Render_BaselineCase BaselineCase;

  BaselineCase makeCase(const std::string& theName, const DrawFunction& theDraw, int theNbMsaaSamples = 0,
                        const std::string& theBaseline = std::string())
  {
    BaselineCase aCase;
    aCase.Name = theName;
    aCase.Baseline = theBaseline;
    aCase.NbMsaaSamples = theNbMsaaSamples;
    aCase.Draw = theDraw;
    return aCase;
  }

  //! Looks down -Z, one unit a pixel, the origin at the centre of the view.
  void flatView(Render_Scene& theScene)
  {
    LookDownZ(theScene.Viewer, Quantity_Color(Quantity_NOC_GRAY15));
  }

  //! A lit fill aspect of a colour (Phong).
  quorvane::handle<Graphic3d_AspectFillArea3d> litAspect(const Quantity_Color& theColor,
                                                         Graphic3d_TypeOfShadingModel theModel = Graphic3d_TOSM_FRAGMENT)
  {
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetInteriorColor(theColor);
    anAspect->SetShadingModel(theModel);
    return anAspect;
  }

  //! A surface of theNbU x theNbV quads split in two over the parameters (u, v) in [0, 1]: thePoint gives
  //! each node's position and normal; the parameters become the texels, v flipped as the mesh
  //! presentations flip it, since texels address the rows of a picture as uploaded (the top one first).
  quorvane::handle<Graphic3d_ArrayOfTriangles> makeSurface(int theNbU, int theNbV,
                                                           const std::function<void(double, double, gp_Pnt&, gp_Dir&)>& thePoint)
  {
    quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
      new Graphic3d_ArrayOfTriangles((theNbU + 1) * (theNbV + 1), theNbU * theNbV * 6,
                                     Graphic3d_ArrayFlags_VertexNormal | Graphic3d_ArrayFlags_VertexTexel);
    for (int aV = 0; aV <= theNbV; ++aV)
      for (int aU = 0; aU <= theNbU; ++aU)
      {
        gp_Pnt aPnt;
        gp_Dir aNormal;
        thePoint(double(aU) / theNbU, double(aV) / theNbV, aPnt, aNormal);
        aTris->AddVertex(aPnt, aNormal, gp_Pnt2d(double(aU) / theNbU, 1.0 - double(aV) / theNbV));
      }
    for (int aV = 0; aV < theNbV; ++aV)
      for (int aU = 0; aU < theNbU; ++aU)
      {
        const int a00 = 1 + aV * (theNbU + 1) + aU, a01 = a00 + 1, a10 = a00 + theNbU + 1, a11 = a10 + 1;
        aTris->AddEdges(a00, a01, a11);
        aTris->AddEdges(a00, a11, a10);
      }
    return aTris;
  }

  //! A square of side 2 x theHalf around (theCx, theCy), split into theNb x theNb cells, facing +Z, with texels.
  quorvane::handle<Graphic3d_ArrayOfTriangles> makeGrid(double theCx, double theCy, double theHalf, int theNb, double theZ = 0.0)
  {
    return makeSurface(theNb, theNb, [&](double theU, double theV, gp_Pnt& thePnt, gp_Dir& theNormal) {
      thePnt = gp_Pnt(theCx - theHalf + 2.0 * theHalf * theU, theCy - theHalf + 2.0 * theHalf * theV, theZ);
      theNormal = gp_Dir(0, 0, 1);
    });
  }

  //! A sphere of theNbU x theNbV facets with outward normals.
  quorvane::handle<Graphic3d_ArrayOfTriangles> makeCoarseSphere(double theRadius, const gp_Pnt& theCentre, int theNbU, int theNbV)
  {
    return makeSurface(theNbU, theNbV, [&](double theU, double theV, gp_Pnt& thePnt, gp_Dir& theNormal) {
      const double aLon = 2.0 * M_PI * theU, aLat = -M_PI / 2 + M_PI * theV;
      theNormal = gp_Dir(std::cos(aLat) * std::cos(aLon), std::cos(aLat) * std::sin(aLon), std::sin(aLat));
      thePnt = gp_Pnt(theCentre.XYZ() + theNormal.XYZ() * theRadius);
    });
  }

  //! A text of a height in pixels at a point, facing the screen unless a plane is given.
  void addText(Render_Scene& theScene, const char* theString, const gp_Pnt& thePos, float theHeight,
               const quorvane::handle<Graphic3d_AspectText3d>& theAspect,
               Graphic3d_HorizontalTextAlignment theAlignX = Graphic3d_HTA_LEFT,
               Graphic3d_VerticalTextAlignment theAlignY = Graphic3d_VTA_BOTTOM, const gp_Ax2* thePlane = nullptr)
  {
    quorvane::handle<Graphic3d_Text> aText = new Graphic3d_Text(theHeight);
    aText->SetText(theString);
    if (thePlane != nullptr)
      aText->SetOrientation(gp_Ax2(thePos, thePlane->Direction(), thePlane->XDirection()));
    else
      aText->SetPosition(thePos);
    aText->SetHorizontalAlignment(theAlignX);
    aText->SetVerticalAlignment(theAlignY);
    quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(theScene.Viewer.V3dViewer->StructureManager());
    quorvane::handle<Graphic3d_Group> aGroup = aStruct->NewGroup();
    aGroup->SetGroupPrimitivesAspect(theAspect);
    aGroup->AddText(aText);
    aStruct->Display();
    theScene.Viewer.Structures.push_back(aStruct);
  }

  quorvane::handle<Graphic3d_AspectText3d> textAspect(const Quantity_Color& theColor, const char* theFont = "DejaVu Sans",
                                                      Font_FontAspect theFontAspect = Font_FontAspect_Regular)
  {
    quorvane::handle<Graphic3d_AspectText3d> anAspect = new Graphic3d_AspectText3d();
    anAspect->SetColor(theColor);
    anAspect->SetFont(theFont);
    anAspect->SetTextFontAspect(theFontAspect);
    return anAspect;
  }

  //! A picture that shows its orientation: red, green, blue and yellow quadrants
  //! (red at the top left), a white grid over the red one.
  quorvane::handle<Image_PixMap> makeQuadrantsImage()
  {
    quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
    anImage->InitZero(Image_Format_RGB, 64, 64);
    for (Standard_Size aRow = 0; aRow < 64; ++aRow)
      for (Standard_Size aCol = 0; aCol < 64; ++aCol)
      {
        const bool isTop = aRow < 32, isLeft = aCol < 32;
        Standard_Byte aRgb[3] = { 0, 0, 0 };
        if (isTop && isLeft)
        {
          const bool isGrid = aRow % 8 == 0 || aCol % 8 == 0;
          aRgb[0] = 255;
          aRgb[1] = aRgb[2] = isGrid ? 255 : 0;
        }
        else if (isTop)
          aRgb[1] = 255;
        else if (isLeft)
          aRgb[2] = 255;
        else
          aRgb[0] = aRgb[1] = 255;
        Standard_Byte* aPix = anImage->ChangeRawValue(aRow, aCol);
        aPix[0] = aRgb[0];
        aPix[1] = aRgb[1];
        aPix[2] = aRgb[2];
      }
    return anImage;
  }

  //! Replaces the scene's lights.
  void setLights(Render_Scene& theScene, std::initializer_list<quorvane::handle<V3d_Light>> theLights)
  {
    const V3d_ListOfLight aLights = theScene.Viewer.V3dViewer->DefinedLights();
    for (V3d_ListOfLight::Iterator anIter(aLights); anIter.More(); anIter.Next())
      theScene.Viewer.V3dViewer->DelLight(anIter.Value());
    for (const quorvane::handle<V3d_Light>& aLight : theLights)
    {
      theScene.Viewer.V3dViewer->AddLight(aLight);
      theScene.Viewer.V3dViewer->SetLightOn(aLight);
    }
  }

  // ---------------------------------------------------------------- shape presentation and samples

  //! A sample file shown in a display mode, fitted along V3d_XposYnegZpos.
  DrawFunction showSample(const std::string& thePath, int theMode, bool theToShowTextures = false)
  {
    return [=](Render_Scene& theScene, Image_PixMap& theImage) {
      const quorvane::handle<ZelDocument> aDoc = Render_Scene::ReadSample(thePath);
      if (aDoc.IsNull())
        return false;
      theScene.Style->SetShowTextures(theToShowTextures);
      theScene.DisplayDocument(aDoc, theMode);
      theScene.Fit();
      return theScene.Dump(theImage);
    };
  }

  //! The engine sample seen through a perspective camera of 45 degrees, or orthographic.
  DrawFunction showProjection(bool theIsPerspective)
  {
    return [=](Render_Scene& theScene, Image_PixMap& theImage) {
      const quorvane::handle<ZelDocument> aDoc = Render_Scene::ReadSample("gltf/2CylinderEngine.glb");
      if (aDoc.IsNull())
        return false;
      theScene.DisplayDocument(aDoc, CafShapePrs::DisplayMode_ShadedWithEdges);
      const quorvane::handle<Graphic3d_Camera>& aCamera = theScene.Viewer.View->Camera();
      if (theIsPerspective)
      {
        aCamera->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
        aCamera->SetFOVy(45.0);
      }
      theScene.Fit(V3d_XposYnegZpos, 0.02);
      return theScene.Dump(theImage);
    };
  }

  std::vector<BaselineCase> presentationCases()
  {
    const struct
    {
      const char* Name;
      int Mode;
    } THE_MODES[] = { { "wireframe", CafShapePrs::DisplayMode_Wireframe },
                      { "hollow_mesh", CafShapePrs::DisplayMode_HollowMesh },
                      { "flat_shaded", CafShapePrs::DisplayMode_FlatShaded },
                      { "smooth_shaded", CafShapePrs::DisplayMode_SmoothShaded },
                      { "shaded_with_edges", CafShapePrs::DisplayMode_ShadedWithEdges },
                      { "mesh_edges", CafShapePrs::DisplayMode_MeshEdges },
                      { "shrinked", CafShapePrs::DisplayMode_Shrinked } };
    std::vector<BaselineCase> aCases;
    for (const auto& aMode : THE_MODES)
      aCases.push_back(makeCase(std::string("mode_") + aMode.Name, showSample("stl/20mm-xyz-cube.stl", aMode.Mode)));

    aCases.push_back(makeCase("projection_orthographic", showProjection(false)));
    aCases.push_back(makeCase("projection_perspective", showProjection(true)));

    const struct
    {
      const char* Name;
      const char* Path;
    } THE_FILES[] = { { "engine_glb", "gltf/2CylinderEngine.glb" },
                      { "duck_glb", "gltf/Duck.glb" },
                      { "box_textured_glb", "gltf/BoxTextured.glb" },
                      { "milk_truck_glb", "gltf/CesiumMilkTruck.glb" },
                      { "fuze_obj", "obj/fuze/fuze.obj" },
                      { "spider_stl", "stl/Spider_binary.stl" },
                      { "wuson_off", "off/Wuson.off" } };
    for (const auto& aFile : THE_FILES)
      aCases.push_back(makeCase(std::string("sample_") + aFile.Name,
                                showSample(aFile.Path, CafShapePrs::DisplayMode_SmoothShaded, true)));
    return aCases;
  }

  // ---------------------------------------------------------------- aspects

  bool drawInteriorStyles(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    // top row: the styles; bottom row: hatch patterns
    const Aspect_InteriorStyle THE_STYLES[] = { Aspect_IS_EMPTY, Aspect_IS_SOLID, Aspect_IS_HATCH, Aspect_IS_HIDDENLINE,
                                                Aspect_IS_POINT };
    const int THE_HATCHES[] = { Graphic3d_HatchStyle::Type_Horizontal, Graphic3d_HatchStyle::Type_Vertical,
                                Graphic3d_HatchStyle::Type_Diagonal135, Graphic3d_HatchStyle::Type_GridDiagonal,
                                Graphic3d_HatchStyle::Type_GridVerticalWide };
    for (int anIndex = 0; anIndex < 5; ++anIndex)
    {
      const double aX = -128.0 + 64.0 * anIndex;
      quorvane::handle<Graphic3d_AspectFillArea3d> aTop = UnlitAspect(Quantity_Color(Quantity_NOC_ORANGE));
      aTop->SetInteriorStyle(THE_STYLES[anIndex]);
      aTop->SetHatchStyle(new Graphic3d_HatchStyle(Graphic3d_HatchStyle::Type_Diagonal45));
      aTop->SetDrawEdges(Standard_True);
      aTop->SetEdgeColor(Quantity_Color(Quantity_NOC_WHITE));
      aTop->SetMarkerType(Aspect_TOM_POINT);
      aTop->SetMarkerScale(2.0f);
      theScene.Viewer.Display(makeGrid(aX, 45.0, 26.0, 3), aTop);

      quorvane::handle<Graphic3d_AspectFillArea3d> aBottom = UnlitAspect(Quantity_Color(Quantity_NOC_GREEN));
      aBottom->SetInteriorStyle(Aspect_IS_HATCH);
      aBottom->SetHatchStyle(new Graphic3d_HatchStyle(THE_HATCHES[anIndex]));
      theScene.Viewer.Display(makeGrid(aX, -45.0, 26.0, 1), aBottom);
    }
    return theScene.Dump(theImage);
  }

  bool drawLines(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    const struct
    {
      Aspect_TypeOfLine Type;
      Quantity_NameOfColor Color;
    } THE_TYPES[] = { { Aspect_TOL_SOLID, Quantity_NOC_WHITE },
                      { Aspect_TOL_DASH, Quantity_NOC_YELLOW },
                      { Aspect_TOL_DOT, Quantity_NOC_CYAN1 },
                      { Aspect_TOL_DOTDASH, Quantity_NOC_MAGENTA1 } };
    const double THE_WIDTHS[] = { 1.0, 2.0, 4.0 };
    for (int aType = 0; aType < 4; ++aType)
      for (int aWidth = 0; aWidth < 3; ++aWidth)
      {
        quorvane::handle<Graphic3d_ArrayOfSegments> aSegment = new Graphic3d_ArrayOfSegments(2);
        const double aX = -150.0 + 105.0 * aWidth, aY = 100.0 - 28.0 * aType;
        aSegment->AddVertex(gp_Pnt(aX, aY, 0));
        aSegment->AddVertex(gp_Pnt(aX + 90.0, aY - 10.0, 0));
        theScene.Viewer.Display(aSegment, new Graphic3d_AspectLine3d(Quantity_Color(THE_TYPES[aType].Color),
                                                                     THE_TYPES[aType].Type, THE_WIDTHS[aWidth]));
      }
    // a polyline of two bounds, and a line of the caller's pattern stretched by a factor
    quorvane::handle<Graphic3d_ArrayOfPolylines> aZigZag = new Graphic3d_ArrayOfPolylines(12, 2);
    for (int aBound = 0; aBound < 2; ++aBound)
    {
      aZigZag->AddBound(6);
      for (int aPoint = 0; aPoint < 6; ++aPoint)
        aZigZag->AddVertex(gp_Pnt(-150.0 + 30.0 * aPoint + 150.0 * aBound, (aPoint % 2 == 0 ? -20.0 : -60.0), 0));
    }
    theScene.Viewer.Display(aZigZag, new Graphic3d_AspectLine3d(Quantity_Color(Quantity_NOC_ORANGE), Aspect_TOL_SOLID, 3.0));
    quorvane::handle<Graphic3d_AspectLine3d> aPatterned = new Graphic3d_AspectLine3d(Quantity_Color(Quantity_NOC_GREEN), Aspect_TOL_SOLID, 2.0);
    aPatterned->SetLinePattern(0xF0F0);
    aPatterned->SetLineStippleFactor(3);
    quorvane::handle<Graphic3d_ArrayOfSegments> aLong = new Graphic3d_ArrayOfSegments(2);
    aLong->AddVertex(gp_Pnt(-150, -95, 0));
    aLong->AddVertex(gp_Pnt(150, -95, 0));
    theScene.Viewer.Display(aLong, aPatterned);
    return theScene.Dump(theImage);
  }

  bool drawMarkers(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    const Aspect_TypeOfMarker THE_TYPES[] = { Aspect_TOM_POINT, Aspect_TOM_PLUS,   Aspect_TOM_STAR,   Aspect_TOM_X,     Aspect_TOM_O,
                                              Aspect_TOM_O_POINT, Aspect_TOM_O_PLUS, Aspect_TOM_O_STAR, Aspect_TOM_O_X,
                                              Aspect_TOM_RING1, Aspect_TOM_RING2,  Aspect_TOM_RING3,  Aspect_TOM_BALL };
    const int aNbTypes = int(sizeof(THE_TYPES) / sizeof(THE_TYPES[0]));
    const double THE_SCALES[] = { 1.0, 2.0, 3.0 };
    for (int aScale = 0; aScale < 3; ++aScale)
      for (int aType = 0; aType < aNbTypes; ++aType)
      {
        quorvane::handle<Graphic3d_ArrayOfPoints> aPoint = new Graphic3d_ArrayOfPoints(1);
        aPoint->AddVertex(gp_Pnt(-144.0 + 24.0 * aType, 95.0 - 45.0 * aScale, 0));
        theScene.Viewer.Display(aPoint, new Graphic3d_AspectMarker3d(THE_TYPES[aType], Quantity_Color(Quantity_NOC_YELLOW),
                                                                     THE_SCALES[aScale]));
      }
    // images of the caller: colours kept, and a bitmap taking the marker colour
    quorvane::handle<Image_PixMap> aColours = makeQuadrantsImage();
    quorvane::handle<Image_PixMap> aSmall = new Image_PixMap();
    aSmall->InitZero(Image_Format_RGBA, 16, 16);
    for (Standard_Size aRow = 0; aRow < 16; ++aRow)
      for (Standard_Size aCol = 0; aCol < 16; ++aCol)
      {
        const Standard_Byte* aSrc = aColours->RawValue(aRow * 4, aCol * 4);
        Standard_Byte* aDst = aSmall->ChangeRawValue(aRow, aCol);
        aDst[0] = aSrc[0];
        aDst[1] = aSrc[1];
        aDst[2] = aSrc[2];
        aDst[3] = 255;
      }
    quorvane::handle<Graphic3d_AspectMarker3d> anImageMarker =
      new Graphic3d_AspectMarker3d(Aspect_TOM_USERDEFINED, Quantity_Color(Quantity_NOC_WHITE), 1.0);
    anImageMarker->SetMarkerImage(new Graphic3d_MarkerImage(aSmall));
    quorvane::handle<Graphic3d_ArrayOfPoints> aRow = new Graphic3d_ArrayOfPoints(3);
    for (int anIndex = 0; anIndex < 3; ++anIndex)
      aRow->AddVertex(gp_Pnt(-120.0 + 40.0 * anIndex, -80.0, 0));
    theScene.Viewer.Display(aRow, anImageMarker);

    // a 16 x 16 bitmap: an arrow pointing up
    quorvane::handle<TColStd_HArray1OfByte> aBits = new TColStd_HArray1OfByte(1, 32);
    for (int aLine = 0; aLine < 16; ++aLine)
    {
      // the head widens by a column on each side per row (columns 7 - r .. 8 + r), then a stem of four
      const unsigned int aRowBits = aLine < 8 ? ((1u << (2 * aLine + 2)) - 1u) << (7 - aLine) : 0x03C0u;
      aBits->SetValue(1 + aLine * 2, Standard_Byte(aRowBits >> 8));
      aBits->SetValue(2 + aLine * 2, Standard_Byte(aRowBits & 0xFF));
    }
    quorvane::handle<Graphic3d_AspectMarker3d> aBitmapMarker =
      new Graphic3d_AspectMarker3d(Quantity_Color(Quantity_NOC_GREEN), 16, 16, aBits);
    quorvane::handle<Graphic3d_ArrayOfPoints> aBitmapRow = new Graphic3d_ArrayOfPoints(3);
    for (int anIndex = 0; anIndex < 3; ++anIndex)
      aBitmapRow->AddVertex(gp_Pnt(40.0 + 40.0 * anIndex, -80.0, 0));
    theScene.Viewer.Display(aBitmapRow, aBitmapMarker);
    return theScene.Dump(theImage);
  }

  bool drawTexts(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    addText(theScene, "DejaVu Sans 14", gp_Pnt(-150, 98, 0), 14.0f, textAspect(Quantity_Color(Quantity_NOC_WHITE)));
    addText(theScene, "Mono 14 {x}", gp_Pnt(-150, 78, 0), 14.0f, textAspect(Quantity_Color(Quantity_NOC_WHITE), "DejaVu Sans Mono"));
    addText(theScene, "Serif Bold 20", gp_Pnt(-150, 52, 0), 20.0f,
            textAspect(Quantity_Color(Quantity_NOC_ORANGE), "DejaVu Serif", Font_FontAspect_Bold));

    // alignments, each around an anchor marked by a cross
    const struct
    {
      const char* Text;
      double Y;
      Graphic3d_HorizontalTextAlignment AlignX;
      Graphic3d_VerticalTextAlignment AlignY;
      Quantity_NameOfColor Color;
    } THE_ALIGNED[] = { { "left bottom", 95, Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM, Quantity_NOC_YELLOW },
                        { "centre", 72, Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER, Quantity_NOC_CYAN1 },
                        { "right top", 55, Graphic3d_HTA_RIGHT, Graphic3d_VTA_TOP, Quantity_NOC_GREEN } };
    for (const auto& anAligned : THE_ALIGNED)
    {
      const gp_Pnt anAnchor(70, anAligned.Y, 0);
      quorvane::handle<Graphic3d_ArrayOfPoints> aMark = new Graphic3d_ArrayOfPoints(1);
      aMark->AddVertex(anAnchor);
      theScene.Viewer.Display(aMark, new Graphic3d_AspectMarker3d(Aspect_TOM_PLUS, Quantity_Color(Quantity_NOC_RED), 1.5));
      addText(theScene, anAligned.Text, anAnchor, 12.0f, textAspect(Quantity_Color(anAligned.Color)), anAligned.AlignX,
              anAligned.AlignY);
    }

    // display types
    const struct
    {
      const char* Text;
      Aspect_TypeOfDisplayText Type;
    } THE_TYPES[] = { { "subtitle", Aspect_TODT_SUBTITLE }, { "dekale", Aspect_TODT_DEKALE }, { "shadow", Aspect_TODT_SHADOW },
                      { "dimension", Aspect_TODT_DIMENSION } };
    for (int anIndex = 0; anIndex < 4; ++anIndex)
    {
      quorvane::handle<Graphic3d_AspectText3d> anAspect = textAspect(Quantity_Color(Quantity_NOC_WHITE));
      anAspect->SetDisplayType(THE_TYPES[anIndex].Type);
      anAspect->SetColorSubTitle(Quantity_Color(Quantity_NOC_BLUE1));
      addText(theScene, THE_TYPES[anIndex].Text, gp_Pnt(-120.0 + 80.0 * anIndex, 15, 0), 14.0f, anAspect, Graphic3d_HTA_CENTER,
              Graphic3d_VTA_CENTER);
    }

    // turned, in a plane (scaling with the view), on two lines, beyond Latin
    quorvane::handle<Graphic3d_AspectText3d> aTurned = textAspect(Quantity_Color(Quantity_NOC_WHITE));
    aTurned->SetTextAngle(30.0);
    addText(theScene, "angle 30", gp_Pnt(-140, -50, 0), 16.0f, aTurned);
    const gp_Ax2 aPlane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
    quorvane::handle<Graphic3d_AspectText3d> aPlanar = textAspect(Quantity_Color(Quantity_NOC_YELLOW));
    aPlanar->SetTextZoomable(Standard_True);
    addText(theScene, "Planar", gp_Pnt(-5, -65, 0), 30.0f, aPlanar, Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM, &aPlane);
    addText(theScene, "two\nlines", gp_Pnt(135, -75, 0), 12.0f, textAspect(Quantity_Color(Quantity_NOC_CYAN1)),
            Graphic3d_HTA_CENTER, Graphic3d_VTA_TOP);
    addText(theScene, "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 \xCE\xB5\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC",
            gp_Pnt(-150, -112, 0), 14.0f, textAspect(Quantity_Color(Quantity_NOC_WHITE)));
    return theScene.Dump(theImage);
  }

  bool drawMaterials(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    const Graphic3d_NameOfMaterial THE_MATERIALS[] = {
      Graphic3d_NameOfMaterial_Brass,  Graphic3d_NameOfMaterial_Bronze,     Graphic3d_NameOfMaterial_Copper,
      Graphic3d_NameOfMaterial_Gold,   Graphic3d_NameOfMaterial_Pewter,     Graphic3d_NameOfMaterial_Plastified,
      Graphic3d_NameOfMaterial_Silver, Graphic3d_NameOfMaterial_Steel,      Graphic3d_NameOfMaterial_Chrome,
      Graphic3d_NameOfMaterial_Jade,   Graphic3d_NameOfMaterial_Obsidian,   Graphic3d_NameOfMaterial_Neon
    };
    for (int anIndex = 0; anIndex < 12; ++anIndex)
    {
      quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = litAspect(Quantity_Color(Quantity_NOC_ORANGE));
      anAspect->SetFrontMaterial(Graphic3d_MaterialAspect(THE_MATERIALS[anIndex]));
      const double aX = -120.0 + 80.0 * (anIndex % 4), aY = 80.0 - 80.0 * (anIndex / 4);
      theScene.Viewer.Display(MakeSphere(34.0, gp_Pnt(aX, aY, 0)), anAspect, Standard_True);
    }
    return theScene.Dump(theImage);
  }

  bool drawPbr(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    quorvane::handle<V3d_AmbientLight> anAmbient = new V3d_AmbientLight(Quantity_NOC_WHITE);
    anAmbient->SetIntensity(0.5f);
    quorvane::handle<V3d_DirectionalLight> aKey = new V3d_DirectionalLight(gp_Dir(-1.0, 2.0, -3.0), Quantity_NOC_WHITE);
    aKey->SetIntensity(4.0f);
    setLights(theScene, { anAmbient, aKey });
    for (int aMetal = 0; aMetal < 2; ++aMetal)
      for (int aRough = 0; aRough < 4; ++aRough)
      {
        Graphic3d_MaterialAspect aMaterial(Graphic3d_NameOfMaterial_UserDefined);
        Graphic3d_PBRMaterial aPbr;
        aPbr.SetColor(Quantity_Color(0.9, 0.45, 0.1, Quantity_TOC_sRGB));
        aPbr.SetMetallic(float(aMetal));
        aPbr.SetRoughness(0.1f + 0.3f * float(aRough));
        aMaterial.SetPBRMaterial(aPbr);
        quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = litAspect(Quantity_Color(Quantity_NOC_ORANGE), Graphic3d_TOSM_PBR);
        anAspect->SetFrontMaterial(aMaterial);
        theScene.Viewer.Display(MakeSphere(34.0, gp_Pnt(-120.0 + 80.0 * aRough, 50.0 - 100.0 * aMetal, 0)), anAspect, Standard_True);
      }
    return theScene.Dump(theImage);
  }

  //! Three overlapping squares of half transparency over an opaque sphere.
  DrawFunction drawTransparency(Graphic3d_RenderTransparentMethod theMethod)
  {
    return [=](Render_Scene& theScene, Image_PixMap& theImage) {
      flatView(theScene);
      theScene.Viewer.View->ChangeRenderingParams().TransparencyMethod = theMethod;
      theScene.Viewer.Display(MakeSphere(70.0, gp_Pnt(0, 0, -100)), litAspect(Quantity_Color(Quantity_NOC_GRAY70)), Standard_True);
      const struct
      {
        Quantity_NameOfColor Color;
        double X, Y, Z;
      } THE_SQUARES[] = { { Quantity_NOC_RED, -40, 25, 0 }, { Quantity_NOC_GREEN, 40, 25, 20 }, { Quantity_NOC_BLUE1, 0, -35, 40 } };
      for (const auto& aSquare : THE_SQUARES)
        theScene.Viewer.Display(MakeSquare(60.0, aSquare.Z, aSquare.X, aSquare.Y),
                                UnlitAspect(Quantity_Color(aSquare.Color), 0.5f));
      return theScene.Dump(theImage);
    };
  }

  bool drawTextures(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    const quorvane::handle<Image_PixMap> aPicture = makeQuadrantsImage();
    // coordinates given with the vertices (manual), or generated (a plain 2D texture's default: from the object's planes)
    auto aTextured = [&](bool theToModulate, Graphic3d_TypeOfShadingModel theModel, bool theIsManual = true) {
      quorvane::handle<Graphic3d_Texture2D> aTexture =
        theIsManual ? new Graphic3d_Texture2Dmanual(aPicture) : new Graphic3d_Texture2D(aPicture);
      aTexture->GetParams()->SetModulate(theToModulate);
      quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = litAspect(Quantity_Color(Quantity_NOC_GRAY70), theModel);
      anAspect->SetTextureMap(aTexture);
      anAspect->SetTextureMapOn(Standard_True);
      return std::make_pair(aTexture, anAspect);
    };
    // as it is, unlit
    theScene.Viewer.Display(makeGrid(-105, 55, 45, 1), aTextured(false, Graphic3d_TOSM_UNLIT).second);
    // modulating a lit grey surface
    theScene.Viewer.Display(makeGrid(0, 55, 45, 1), aTextured(true, Graphic3d_TOSM_FRAGMENT).second);
    // repeated twice, turned by 30 degrees and moved
    auto aTurned = aTextured(false, Graphic3d_TOSM_UNLIT);
    aTurned.first->GetParams()->SetRepeat(true);
    aTurned.first->GetParams()->SetScale(Graphic3d_Vec2(2.0f, 2.0f));
    aTurned.first->GetParams()->SetRotation(30.0f);
    aTurned.first->GetParams()->SetTranslation(Graphic3d_Vec2(0.25f, 0.0f));
    theScene.Viewer.Display(makeGrid(105, 55, 45, 1), aTurned.second);
    // coordinates from the object's planes on a lit sphere without texels
    auto aGenerated = aTextured(true, Graphic3d_TOSM_FRAGMENT, false);
    aGenerated.first->GetParams()->SetRepeat(true);
    aGenerated.first->GetParams()->SetGenMode(Graphic3d_TOTM_OBJECT, Graphic3d_Vec4(0.02f, 0.0f, 0.0f, 0.0f),
                                              Graphic3d_Vec4(0.0f, 0.02f, 0.0f, 0.0f));
    theScene.Viewer.Display(MakeSphere(50.0, gp_Pnt(-60, -60, 0)), aGenerated.second, Standard_True);
    // sphere mapping (the reflected eye ray picks the texel)
    auto aSphereMapped = aTextured(false, Graphic3d_TOSM_UNLIT, false);
    aSphereMapped.first->GetParams()->SetGenMode(Graphic3d_TOTM_SPHERE, Graphic3d_Vec4(0.0f), Graphic3d_Vec4(0.0f));
    theScene.Viewer.Display(MakeSphere(50.0, gp_Pnt(70, -60, 0)), aSphereMapped.second, Standard_True);
    return theScene.Dump(theImage);
  }

  //! The sample cube cut by two planes: its mesh groups are closed while the default style's capping is on.
  bool drawCapping(Render_Scene& theScene, Image_PixMap& theImage)
  {
    const quorvane::handle<ZelDocument> aDoc = Render_Scene::ReadSample("stl/20mm-xyz-cube.stl");
    if (aDoc.IsNull())
      return false;
    theScene.Style->SetCappingActive(true);
    theScene.DisplayDocument(aDoc, CafShapePrs::DisplayMode_SmoothShaded);
    // the cube spans x -48 .. -28, y -5 .. 15, z -31 .. -11; a ball sits in its top
    theScene.Viewer.Display(MakeSphere(6.0, gp_Pnt(-38, 5, -10)), litAspect(Quantity_Color(Quantity_NOC_STEELBLUE)), Standard_True);
    // cut along x = -36 with a red cap, and along y = 2 with a hatched green cap
    quorvane::handle<Graphic3d_ClipPlane> aFirst = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(-36, 0, 0), gp_Dir(-1, 0, 0)));
    aFirst->SetCapping(Standard_True);
    aFirst->SetCappingColor(Quantity_Color(Quantity_NOC_RED));
    quorvane::handle<Graphic3d_ClipPlane> aSecond = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 2, 0), gp_Dir(0, 1, 0)));
    aSecond->SetCapping(Standard_True);
    aSecond->SetCappingColor(Quantity_Color(Quantity_NOC_GREEN));
    aSecond->SetCappingHatch(Graphic3d_HatchStyle::Type_Diagonal45);
    aSecond->SetCappingHatchOn();
    theScene.Viewer.View->AddClipPlane(aFirst);
    theScene.Viewer.View->AddClipPlane(aSecond);
    theScene.Fit(V3d_XposYnegZpos, 0.01);
    return theScene.Dump(theImage);
  }

  //! A waved sphere at theOffset in a layer of origin theLayerOrigin, seen by a camera around theOffset.
  DrawFunction drawLayerOrigin(const gp_XYZ& theOffset)
  {
    return [=](Render_Scene& theScene, Image_PixMap& theImage) {
      Graphic3d_ZLayerId aLayer = Graphic3d_ZLayerId_UNKNOWN;
      Graphic3d_ZLayerSettings aSettings;
      aSettings.SetOrigin(theOffset);
      if (!theScene.Viewer.V3dViewer->AddZLayer(aLayer, aSettings))
        return false;
      quorvane::handle<Graphic3d_Structure> aStruct =
        theScene.Viewer.Display(MakeSphere(1.0, gp_Pnt(0, 0, 0), 0.08), litAspect(Quantity_Color(Quantity_NOC_ORANGE)), Standard_True);
      gp_Trsf aTrsf;
      aTrsf.SetTranslation(gp_Vec(theOffset));
      aStruct->SetTransformation(aTrsf);
      aStruct->SetZLayer(aLayer);
      const quorvane::handle<Graphic3d_Camera>& aCamera = theScene.Viewer.View->Camera();
      aCamera->SetEyeAndCenter(gp_Pnt(theOffset + gp_XYZ(3.0, -4.0, 2.5)), gp_Pnt(theOffset));
      aCamera->SetUp(gp_Dir(0, 0, 1));
      aCamera->SetScale(2.6);
      aCamera->SetZRange(1.0, 20.0);
      theScene.Viewer.View->SetAutoZFitMode(Standard_False);
      return theScene.Dump(theImage);
    };
  }

  bool drawLights(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    quorvane::handle<V3d_AmbientLight> anAmbient = new V3d_AmbientLight(Quantity_NOC_WHITE);
    anAmbient->SetIntensity(0.1f);
    quorvane::handle<V3d_PositionalLight> aPositional = new V3d_PositionalLight(gp_Pnt(-90, 40, 60), Quantity_NOC_RED);
    aPositional->SetAttenuation(1.0f, 0.005f);
    quorvane::handle<V3d_SpotLight> aSpot = new V3d_SpotLight(gp_Pnt(70, 30, 150), gp_Dir(0, 0, -1), Quantity_NOC_GREEN);
    aSpot->SetAngle(float(40.0 * M_PI / 180.0));
    aSpot->SetConcentration(0.3f);
    quorvane::handle<V3d_DirectionalLight> aDirectional = new V3d_DirectionalLight(gp_Dir(1, 0, -0.4), Quantity_NOC_BLUE1);
    setLights(theScene, { anAmbient, aPositional, aSpot, aDirectional });
    theScene.Viewer.Display(makeGrid(0, 0, 150, 30, -30), litAspect(Quantity_Color(Quantity_NOC_WHITE)));
    theScene.Viewer.Display(MakeSphere(30.0, gp_Pnt(-90, -60, 0)), litAspect(Quantity_Color(Quantity_NOC_WHITE)), Standard_True);
    theScene.Viewer.Display(MakeSphere(30.0, gp_Pnt(0, -60, 0)), litAspect(Quantity_Color(Quantity_NOC_WHITE)), Standard_True);
    theScene.Viewer.Display(MakeSphere(30.0, gp_Pnt(90, -60, 0)), litAspect(Quantity_Color(Quantity_NOC_WHITE)), Standard_True);
    return theScene.Dump(theImage);
  }

  bool drawShadingModels(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    const Graphic3d_TypeOfShadingModel THE_MODELS[] = { Graphic3d_TOSM_UNLIT, Graphic3d_TOSM_VERTEX, Graphic3d_TOSM_FRAGMENT,
                                                        Graphic3d_TOSM_FACET };
    for (int anIndex = 0; anIndex < 4; ++anIndex)
      theScene.Viewer.Display(makeCoarseSphere(34.0, gp_Pnt(-120.0 + 80.0 * anIndex, 0, 0), 12, 6),
                              litAspect(Quantity_Color(Quantity_NOC_ORANGE), THE_MODELS[anIndex]), Standard_True);
    return theScene.Dump(theImage);
  }

  bool drawGradient(Render_Scene& theScene, Image_PixMap& theImage)
  {
    // the application's second background
    theScene.Viewer.View->SetBgGradientColors(Quantity_Color(0.34, 0.37, 0.41, Quantity_TOC_sRGB),
                                              Quantity_Color(0.81, 0.85, 0.87, Quantity_TOC_sRGB), Aspect_GFM_VER);
    theScene.Viewer.Display(MakeSphere(40.0, gp_Pnt(0, 0, 0)), litAspect(Quantity_Color(Quantity_NOC_ORANGE)), Standard_True);
    theScene.Fit(V3d_XposYnegZpos, 0.2);
    return theScene.Dump(theImage);
  }

  bool drawCubeMap(Render_Scene& theScene, Image_PixMap& theImage)
  {
    // six sides in a row (+X, -X, +Y, -Y, +Z, -Z), each of its colour with a darker cross
    const int THE_SIDES[6][3] = { { 220, 40, 40 }, { 40, 180, 40 }, { 40, 70, 220 }, { 230, 210, 40 }, { 40, 200, 210 }, { 200, 50, 200 } };
    const Standard_Size aSide = 32;
    quorvane::handle<Image_PixMap> aPacked = new Image_PixMap();
    aPacked->InitZero(Image_Format_RGB, aSide * 6, aSide);
    for (Standard_Size aFace = 0; aFace < 6; ++aFace)
      for (Standard_Size aRow = 0; aRow < aSide; ++aRow)
        for (Standard_Size aCol = 0; aCol < aSide; ++aCol)
        {
          const bool isCross = aRow == aSide / 2 || aCol == aSide / 2;
          Standard_Byte* aPix = aPacked->ChangeRawValue(aRow, aFace * aSide + aCol);
          for (int aComp = 0; aComp < 3; ++aComp)
            aPix[aComp] = Standard_Byte(isCross ? THE_SIDES[aFace][aComp] / 3 : THE_SIDES[aFace][aComp]);
        }
    theScene.Viewer.View->SetBackgroundCubeMap(new Graphic3d_CubeMapPacked(aPacked));
    const quorvane::handle<Graphic3d_Camera>& aCamera = theScene.Viewer.View->Camera();
    aCamera->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
    aCamera->SetFOVy(70.0);
    aCamera->SetEyeAndCenter(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0.6));
    aCamera->SetUp(gp_Dir(0, 0, 1));
    return theScene.Dump(theImage);
  }

  bool drawMsaa(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    theScene.Viewer.View->ChangeRenderingParams().NbMsaaSamples = 4;
    quorvane::handle<Graphic3d_ArrayOfTriangles> aFan = new Graphic3d_ArrayOfTriangles(3 * 8);
    for (int anIndex = 0; anIndex < 8; ++anIndex)
    {
      const double anAngle = anIndex * M_PI / 8.0, aNext = anAngle + M_PI / 24.0;
      aFan->AddVertex(gp_Pnt(-80, 0, 0));
      aFan->AddVertex(gp_Pnt(-80 + 110 * std::cos(anAngle), 110 * std::sin(anAngle) - 50, 0));
      aFan->AddVertex(gp_Pnt(-80 + 110 * std::cos(aNext), 110 * std::sin(aNext) - 50, 0));
    }
    theScene.Viewer.Display(aFan, UnlitAspect(Quantity_Color(Quantity_NOC_WHITE)));
    quorvane::handle<Graphic3d_ArrayOfSegments> aLines = new Graphic3d_ArrayOfSegments(16);
    for (int anIndex = 0; anIndex < 8; ++anIndex)
    {
      aLines->AddVertex(gp_Pnt(40, -100 + anIndex * 4, 0));
      aLines->AddVertex(gp_Pnt(150, -40 + anIndex * 25, 0));
    }
    theScene.Viewer.Display(aLines, new Graphic3d_AspectLine3d(Quantity_Color(Quantity_NOC_YELLOW), Aspect_TOL_SOLID, 1.0));
    return theScene.Dump(theImage);
  }

  //! Three spheres at different depths seen by a stereo camera, dumped as one eye or as the view's anaglyph.
  DrawFunction drawStereo(V3d_StereoDumpOptions theEye)
  {
    return [=](Render_Scene& theScene, Image_PixMap& theImage) {
      theScene.Viewer.Display(MakeSphere(30.0, gp_Pnt(-70, 0, 60)), litAspect(Quantity_Color(Quantity_NOC_ORANGE)), Standard_True);
      theScene.Viewer.Display(MakeSphere(30.0, gp_Pnt(0, 0, 0)), litAspect(Quantity_Color(Quantity_NOC_WHITE)), Standard_True);
      theScene.Viewer.Display(MakeSphere(30.0, gp_Pnt(70, 0, -60)), litAspect(Quantity_Color(Quantity_NOC_STEELBLUE)), Standard_True);
      theScene.Viewer.Display(makeGrid(0, 0, 150, 4, -100), litAspect(Quantity_Color(Quantity_NOC_GRAY50)));
      const quorvane::handle<Graphic3d_Camera>& aCamera = theScene.Viewer.View->Camera();
      aCamera->SetProjectionType(Graphic3d_Camera::Projection_Stereo);
      aCamera->SetEyeAndCenter(gp_Pnt(0, -40, 400), gp_Pnt(0, 0, 0));
      aCamera->SetUp(gp_Dir(0, 1, 0));
      aCamera->SetFOVy(45.0);
      aCamera->SetZFocus(Graphic3d_Camera::FocusType_Absolute, 400.0);
      aCamera->SetIOD(Graphic3d_Camera::IODType_Absolute, 25.0);
      Graphic3d_RenderingParams& aParams = theScene.Viewer.View->ChangeRenderingParams();
      aParams.StereoMode = Graphic3d_StereoMode_Anaglyph;
      aParams.AnaglyphFilter = Graphic3d_RenderingParams::Anaglyph_RedCyan_Optimized;
      return theScene.Viewer.View->ToPixMap(theImage, Render_Scene::THE_WIDTH, Render_Scene::THE_HEIGHT, Graphic3d_BT_RGB,
                                            Standard_True, theEye) == Standard_True;
    };
  }

  bool drawStatistics(Render_Scene& theScene, Image_PixMap& theImage)
  {
    flatView(theScene);
    theScene.Viewer.Display(MakeSphere(60.0, gp_Pnt(40, -20, 0)), litAspect(Quantity_Color(Quantity_NOC_ORANGE)), Standard_True);
    theScene.Viewer.Display(makeGrid(-90, -60, 40, 4), litAspect(Quantity_Color(Quantity_NOC_GRAY70)));
    Graphic3d_RenderingParams& aParams = theScene.Viewer.View->ChangeRenderingParams();
    aParams.ToShowStats = Standard_True;
    // counters only: times and rates differ from run to run
    aParams.CollectedStats = Graphic3d_RenderingParams::PerfCounters(
      Graphic3d_RenderingParams::PerfCounters_Layers | Graphic3d_RenderingParams::PerfCounters_Structures
      | Graphic3d_RenderingParams::PerfCounters_Groups | Graphic3d_RenderingParams::PerfCounters_GroupArrays
      | Graphic3d_RenderingParams::PerfCounters_Triangles | Graphic3d_RenderingParams::PerfCounters_Points);
    // every frame ends a period (an interval of 0 would keep the default of a second)
    aParams.StatsUpdateInterval = 0.0001f;
    // the overlay shows the counts of the frame before
    for (int aFrame = 0; aFrame < 3; ++aFrame)
      if (!theScene.Dump(theImage))
        return false;
    return true;
  }

  //! The cube sample in its shaded mode, with a view object over it.
  bool showCubeSample(Render_Scene& theScene)
  {
    const quorvane::handle<ZelDocument> aDoc = Render_Scene::ReadSample("stl/20mm-xyz-cube.stl");
    if (aDoc.IsNull())
      return false;
    theScene.DisplayDocument(aDoc, CafShapePrs::DisplayMode_SmoothShaded);
    theScene.Fit(V3d_XposYnegZpos, 0.25);
    return true;
  }

  //! The view cube and the trihedron as the viewer shows them at a display scale of 1: in the lower right
  //! corner, in the topmost layer, the cube 60 pixels large.
  bool drawViewCube(Render_Scene& theScene, Image_PixMap& theImage)
  {
    if (!showCubeSample(theScene))
      return false;
    quorvane::handle<AIS_ViewCube> aCube = new AIS_ViewCube();
    aCube->SetSize(60.0, Standard_False);
    aCube->SetBoxFacetExtension(9.0);
    aCube->SetAxesPadding(6.0);
    aCube->SetFontHeight(9.6);
    aCube->SetTransformPersistence(
      new Graphic3d_TransformPers(Graphic3d_TMF_TriedronPers, Aspect_TOTP_RIGHT_LOWER, Graphic3d_Vec2i(90, 90)));
    theScene.Context->Display(aCube, 0, -1, Standard_False);
    return theScene.Dump(theImage);
  }

  bool drawTrihedron(Render_Scene& theScene, Image_PixMap& theImage)
  {
    if (!showCubeSample(theScene))
      return false;
    quorvane::handle<V3d_Trihedron> aTrihedron = new V3d_Trihedron();
    aTrihedron->SetScale(0.16);
    aTrihedron->SetPosition(Aspect_TOTP_RIGHT_LOWER);
    aTrihedron->TransformPersistence()->SetOffset2d(Graphic3d_Vec2i(80, 80));
    aTrihedron->Display(*theScene.Viewer.View);
    aTrihedron->Structure()->SetZLayer(Graphic3d_ZLayerId_Topmost);
    return theScene.Dump(theImage);
  }

  bool drawManipulator(Render_Scene& theScene, Image_PixMap& theImage)
  {
    if (!showCubeSample(theScene))
      return false;
    AIS_ListOfInteractive aShown;
    theScene.Context->DisplayedObjects(aShown);
    if (aShown.IsEmpty())
      return false;
    quorvane::handle<AIS_Manipulator> aManipulator = new AIS_Manipulator();
    aManipulator->Attach(aShown.First(), AIS_Manipulator::OptionsForAttach().SetAdjustPosition(Standard_True).SetAdjustSize(Standard_True));
    return theScene.Dump(theImage);
  }

  bool drawRubberBand(Render_Scene& theScene, Image_PixMap& theImage)
  {
    if (!showCubeSample(theScene))
      return false;
    quorvane::handle<AIS_RubberBand> aRectangle =
      new AIS_RubberBand(Quantity_Color(Quantity_NOC_WHITE), Aspect_TOL_DASH, Quantity_Color(Quantity_NOC_BLUE1), 0.6, 1.0);
    aRectangle->SetRectangle(30, 40, 170, 200);
    theScene.Context->Display(aRectangle, 0, -1, Standard_False);
    quorvane::handle<AIS_RubberBand> aLasso =
      new AIS_RubberBand(Quantity_Color(Quantity_NOC_RED), Aspect_TOL_SOLID, Quantity_Color(Quantity_NOC_ORANGE), 0.5, 2.0);
    const int THE_POINTS[][2] = { { 200, 30 }, { 300, 60 }, { 280, 180 }, { 230, 120 }, { 190, 200 } };
    for (const auto& aPoint : THE_POINTS)
      aLasso->AddPoint(Graphic3d_Vec2i(aPoint[0], aPoint[1]));
    theScene.Context->Display(aLasso, 0, -1, Standard_False);
    return theScene.Dump(theImage);
  }

  std::vector<BaselineCase> aspectCases()
  {
    const gp_XYZ aFar(1.0e7 + 0.3, -2.0e7 + 0.7, 3.0e7 + 0.1);
    return { makeCase("aspect_interior_styles", drawInteriorStyles),
             makeCase("aspect_lines", drawLines),
             makeCase("aspect_markers", drawMarkers),
             makeCase("aspect_texts", drawTexts),
             makeCase("aspect_materials", drawMaterials),
             makeCase("aspect_pbr", drawPbr),
             makeCase("aspect_transparency_blended", drawTransparency(Graphic3d_RTM_BLEND_UNORDERED)),
             makeCase("aspect_transparency_weighted", drawTransparency(Graphic3d_RTM_BLEND_OIT)),
             makeCase("aspect_textures", drawTextures),
             makeCase("aspect_capping", drawCapping),
             makeCase("layer_origin_near", drawLayerOrigin(gp_XYZ(0, 0, 0)), 0, "layer_origin"),
             makeCase("layer_origin_far", drawLayerOrigin(aFar), 0, "layer_origin"),
             makeCase("aspect_lights", drawLights),
             makeCase("aspect_shading_models", drawShadingModels),
             makeCase("background_gradient", drawGradient),
             makeCase("background_cube_map", drawCubeMap),
             makeCase("view_msaa", drawMsaa, 4),
             makeCase("stereo_left_eye", drawStereo(V3d_SDO_LEFT_EYE)),
             makeCase("stereo_right_eye", drawStereo(V3d_SDO_RIGHT_EYE)),
             makeCase("stereo_anaglyph", drawStereo(V3d_SDO_BLENDED)),
             makeCase("view_statistics", drawStatistics),
             makeCase("view_cube", drawViewCube),
             makeCase("view_trihedron", drawTrihedron),
             makeCase("view_manipulator", drawManipulator),
             makeCase("view_rubber_band", drawRubberBand) };
  }
}

const std::vector<Render_BaselineCase>& Render_BaselineCases::All()
{
  static const std::vector<Render_BaselineCase> THE_CASES = [] {
    std::vector<Render_BaselineCase> aCases = presentationCases();
    const std::vector<Render_BaselineCase> anAspects = aspectCases();
    aCases.insert(aCases.end(), anAspects.begin(), anAspects.end());
    return aCases;
  }();
  return THE_CASES;
}

const Render_BaselineCase* Render_BaselineCases::Find(const std::string& theName)
{
  for (const Render_BaselineCase& aCase : All())
    if (aCase.Name == theName)
      return &aCase;
  return nullptr;
}
