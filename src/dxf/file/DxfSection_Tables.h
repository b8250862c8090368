#ifndef DxfSection_Tables_HeaderFile
#define DxfSection_Tables_HeaderFile

#include "DxfSection_Object.h"

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

// The entries of the symbol tables. Every value is kept as the file gave it:
// flags, colour numbers, lineweights and handles are not checked here.
// A field at -1 (integer, handle) or -1e100 (real, every coordinate of a
// point) is unset and its group is left out when the entry is written.

//! A registered application (APPID).
class DxfSection_AppId : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_AppId, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
};

//! The record of a block (BLOCK_RECORD). A group 70 is not kept.
class DxfSection_BlockRecord : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_BlockRecord, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Layout = 0;
  quorvane::handle<DxfSection_BinData> Bitmap; //!< the last run of 310 groups
};

//! A layer (LAYER). Group 61 is read and dropped.
class DxfSection_Layer : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_Layer, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
  int Color = 7;
  quorvane::handle<TCollection_HAsciiString> LineType;
  int PlottingFlag = 0;
  int LineWeight = -1;
  int Hard = -1;
};

//! One dash element of a linetype; not a record of the model.
class DxfSection_LineTypeElement : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfSection_LineTypeElement, Standard_Transient)
public:
  double Length = 1e100; //!< 1e100 until its group 49 is read
  int ElementType = 0;
  int ShapeNumber = 0;
  int StylePointer = 0;
  double Scale = 0.0;
  double Rotation = 0.0;
  double XOffset = 0.0;
  double YOffset = 0.0;
  quorvane::handle<TCollection_HAsciiString> TextString;
};

DEFINE_HSEQUENCE(DxfSection_HSequenceOfLineTypeElement, NCollection_Sequence<quorvane::handle<DxfSection_LineTypeElement>>)

//! A linetype (LTYPE). Group 72 is read and dropped; 73 is kept as read and
//! never checked against the elements.
class DxfSection_LType : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_LType, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
  quorvane::handle<TCollection_HAsciiString> DescriptiveText;
  int LineTypesNumber = 0;
  double PatternLength = 0.0;
  quorvane::handle<DxfSection_HSequenceOfLineTypeElement> Elements;
};

//! A text style (STYLE).
class DxfSection_Style : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_Style, DxfSection_TabEntry)
public:
  DxfSection_Style() : BigFontFileName(new TCollection_HAsciiString()) {}

  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
  double TextHeight = 0.0;
  double WidthFactor = 1.0;
  double ObliqueAngle = 0.0;
  int GenerationFlags = 0;
  double LastHeight = 0.0;
  quorvane::handle<TCollection_HAsciiString> PrimFontFileName;
  quorvane::handle<TCollection_HAsciiString> BigFontFileName; //!< empty: none
};

//! A named user coordinate system (UCS). Group 79 is read and dropped.
class DxfSection_UCS : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_UCS, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
  gp_XYZ Origin;
  gp_XYZ XAxis;
  gp_XYZ YAxis;
  double Elevation = 0.0;
  int BaseUCSID = -1;
  int OrthographicType = 0;
  gp_XYZ OriginForOT = gp_XYZ(-1e100, -1e100, -1e100);
};

//! A named view (VIEW).
class DxfSection_View : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_View, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
  double Height = 0.0;
  gp_XY CenterPoint;
  double Width = 0.0;
  gp_XYZ DirFromTarget;
  gp_XYZ TargetPoint;
  double LensLength = 0.0;
  double FrontClipPlane = 0.0;
  double BackClipPlane = 0.0;
  double Twist = 0.0;
  int ViewMode = 0;
  int RenderMode = 0;
  int IsUCSAssociated = 0;
  gp_XYZ UCSOrigin = gp_XYZ(-1e100, -1e100, -1e100);
  gp_XYZ UCSXAxis = gp_XYZ(-1e100, -1e100, -1e100);
  gp_XYZ UCSYAxis = gp_XYZ(-1e100, -1e100, -1e100);
  int UCSOrthoType = -1;
  double UCSElevation = -1e100;
  int NameID = -1;
  int UCSID = -1;
};

//! A viewport configuration (VPORT).
class DxfSection_VPort : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_VPort, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
  gp_XY LowerLeftCorner;
  gp_XY UpperRightCorner;
  gp_XY ViewCenterPoint;
  gp_XY SnapBasePoint;
  gp_XY SnapSpacing;
  gp_XY GridSpacing;
  gp_XYZ ViewDirection;
  gp_XYZ ViewTargetPoint;
  double ViewHeight = 0.0;
  double AspectRatio = 0.0;
  double LensLength = 0.0;
  double FrontClipPlane = 0.0;
  double BackClipPlane = 0.0;
  double SnapRotAngle = 0.0;
  double TwistAngle = 0.0;
  int ViewMode = 0;
  int CircleZoomPercent = 0;
  int FastZoomSetting = 0;
  int UCSIconSetting = 0;
  int SnapOnOff = 0;
  int GridOnOff = 0;
  int SnapStyle = 0;
  int SnapIsoPair = 0;
  int RenderMode = -1;
  int UCSVPValue = -1;
  gp_XYZ UCSOrigin = gp_XYZ(-1e100, -1e100, -1e100);
  gp_XYZ UCSXAxis = gp_XYZ(-1e100, -1e100, -1e100);
  gp_XYZ UCSYAxis = gp_XYZ(-1e100, -1e100, -1e100);
  int UCSOrthoType = -1;
  double UCSElevation = -1e100;
  int NameID = -1;
  int UCSID = -1;
};

//! A dimension style (DIMSTYLE): its handle travels in group 105, and group 5
//! is the arrow block DimBLK. Its handles default to 0 and are always written.
class DxfSection_DimStyle : public DxfSection_TabEntry
{
  QRV_DEFINE_RTTI(DxfSection_DimStyle, DxfSection_TabEntry)
public:
  quorvane::handle<TCollection_HAsciiString> Name;
  int Flag = 0;
  quorvane::handle<TCollection_HAsciiString> DimPost;
  quorvane::handle<TCollection_HAsciiString> DimAPost;
  int DimBLK = 0;
  quorvane::handle<TCollection_HAsciiString> DimBLK1;
  quorvane::handle<TCollection_HAsciiString> DimBLK2;
  double DimScale = 0.0;
  double DimASZ = 0.0;
  double DimEXO = 0.0;
  double DimDLI = 0.0;
  double DimEXE = 0.0;
  double DimRND = 0.0;
  double DimDLE = 0.0;
  double DimTP = 0.0;
  double DimTM = 0.0;
  double DimTXT = 0.0;
  double DimCEN = 0.0;
  double DimTSZ = 0.0;
  double DimALTF = 0.0;
  double DimLFAC = 0.0;
  double DimTVP = 0.0;
  double DimTFAC = 0.0;
  double DimGAP = 0.0;
  double DimALTRND = 0.0;
  int DimTOL = 0;
  int DimLIM = 0;
  int DimTIH = 0;
  int DimTOH = 0;
  int DimSE1 = 0;
  int DimSE2 = 0;
  int DimTAD = 0;
  int DimZIN = 0;
  int DimAZIN = 0;
  int DimALT = 0;
  int DimALTD = 0;
  int DimTOFL = 0;
  int DimSAH = 0;
  int DimTIX = 0;
  int DimSOXD = 0;
  int DimCLRD = 0;
  int DimCLRE = 0;
  int DimCLRT = 0;
  int DimADEC = 0;
  int DimUNIT = 0;
  int DimDEC = 0;
  int DimTDEC = 0;
  int DimALTU = 0;
  int DimALTTD = 0;
  int DimAUNIT = 0;
  int DimFRAC = 0;
  int DimLUNIT = 0;
  int DimDSEP = 0;
  int DimTMOVE = 0;
  int DimJUST = 0;
  int DimSD1 = 0;
  int DimSD2 = 0;
  int DimTOLJ = 0;
  int DimTZIN = 0;
  int DimALTZ = 0;
  int DimALTTZ = 0;
  int DimFIT = 0;
  int DimUPT = 0;
  int DimATFIT = 0;
  int DimTXSTY = 0;
  int DimLDRBLK = 0;
  int DimHBLK = 0;
  int DimHBLK1 = 0;
  int DimHBLK2 = 0;
  int DimLWD = 0;
  int DimLWE = 0;
};

#endif
