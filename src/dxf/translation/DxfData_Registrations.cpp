// The translators of the DXF records that give shapes, bound when the
// registry is first used.
#include "DxfData_TranslateBlock.h"
#include "DxfData_TranslateCurve.h"
#include "DxfData_TranslateFace3d.h"
#include "DxfData_TranslateHatch.h"
#include "DxfData_TranslatePolyline.h"
#include "DxfData_TranslateMLeader.h"
#include "DxfData_TranslateMText.h"
#include "DxfData_TranslateText.h"
#include "DxfData_TranslateTrace.h"
#include "DxfSat_TranslateBody.h"

#include "DxfEnt_Body.h"
#include "DxfEnt_Dimension.h"
#include "DxfEnt_Hatch.h"

#include "DxfEnt_Line.h"
#include "DxfEnt_MLeader.h"
#include "DxfEnt_Polyline.h"
#include "DxfEnt_Text.h"
#include "DxfSection_Block.h"

void DxfData_RegisterBuiltInTools()
{
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfSection_Block), new DxfData_TranslateBlock());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Insert), new DxfData_TranslateInsert());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Dimension), new DxfData_TranslateDimension());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Face3d), new DxfData_TranslateFace3d());
  // SOLID reaches it through its parent TRACE.
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Trace), new DxfData_TranslateTrace());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Hatch), new DxfData_TranslateHatch());
  // REGION, 3DSOLID and the SURFACE kinds reach it through their parent BODY.
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Body), new DxfSat_TranslateBody());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Polyline), new DxfData_TranslatePolyline());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_LWPolyline), new DxfData_TranslateLWPolyline());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_Text), new DxfData_TranslateText());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_MText), new DxfData_TranslateMText());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_MLeader), new DxfData_TranslateMLeader());
  DxfData_TranslateObject::RegisterTool(QRV_TYPE(DxfEnt_MLine), new DxfData_TranslateMLine());
  // ARC reaches the curve translator through its parent CIRCLE.
  for (const quorvane::handle<Standard_Type>& aType :
       { QRV_TYPE(DxfEnt_Point), QRV_TYPE(DxfEnt_Line), QRV_TYPE(DxfEnt_Circle), QRV_TYPE(DxfEnt_XLine), QRV_TYPE(DxfEnt_Ray),
         QRV_TYPE(DxfEnt_Ellipse), QRV_TYPE(DxfEnt_Spline) })
    DxfData_TranslateObject::RegisterTool(aType, new DxfData_TranslateCurve());
}
