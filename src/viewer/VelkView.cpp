#include "VelkView.h"

VelkView::VelkView(const quorvane::handle<V3d_Viewer>& theViewer, V3d_TypeOfView theType)
: V3d_View(theViewer, theType)
{
}

VelkView::~VelkView() {}
