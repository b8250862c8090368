#include <AIS_RubberBand.hxx>

#include <Standard_NotImplemented.hxx>

AIS_RubberBand::AIS_RubberBand()
: myIsPolygonClosed(Standard_True)
{
}

AIS_RubberBand::AIS_RubberBand(const Quantity_Color&, Aspect_TypeOfLine, Standard_Real, Standard_Boolean theIsPolygonClosed)
: myIsPolygonClosed(theIsPolygonClosed)
{
  throw Standard_NotImplemented("AIS_RubberBand");
}

AIS_RubberBand::AIS_RubberBand(const Quantity_Color&, Aspect_TypeOfLine, const Quantity_Color&, Standard_Real,
                               Standard_Real, Standard_Boolean theIsPolygonClosed)
: myIsPolygonClosed(theIsPolygonClosed)
{
  throw Standard_NotImplemented("AIS_RubberBand");
}

AIS_RubberBand::~AIS_RubberBand() {}

void AIS_RubberBand::SetRectangle(Standard_Integer, Standard_Integer, Standard_Integer, Standard_Integer)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetRectangle");
}

void AIS_RubberBand::AddPoint(const Graphic3d_Vec2i& thePoint)
{
  myPoints.Append(thePoint);
}

void AIS_RubberBand::RemoveLastPoint()
{
  if (!myPoints.IsEmpty())
    myPoints.Remove(myPoints.Length());
}

Quantity_Color AIS_RubberBand::LineColor() const
{
  throw Standard_NotImplemented("AIS_RubberBand::LineColor");
}

void AIS_RubberBand::SetLineColor(const Quantity_Color&)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetLineColor");
}

Quantity_Color AIS_RubberBand::FillColor() const
{
  throw Standard_NotImplemented("AIS_RubberBand::FillColor");
}

void AIS_RubberBand::SetFillColor(const Quantity_Color&)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetFillColor");
}

Standard_Real AIS_RubberBand::LineWidth() const
{
  throw Standard_NotImplemented("AIS_RubberBand::LineWidth");
}

void AIS_RubberBand::SetLineWidth(Standard_Real)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetLineWidth");
}

Aspect_TypeOfLine AIS_RubberBand::LineType() const
{
  throw Standard_NotImplemented("AIS_RubberBand::LineType");
}

void AIS_RubberBand::SetLineType(Aspect_TypeOfLine)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetLineType");
}

Standard_Real AIS_RubberBand::FillTransparency() const
{
  throw Standard_NotImplemented("AIS_RubberBand::FillTransparency");
}

void AIS_RubberBand::SetFillTransparency(Standard_Real)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetFillTransparency");
}

void AIS_RubberBand::SetFilling(Standard_Boolean)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetFilling");
}

void AIS_RubberBand::SetFilling(const Quantity_Color&, Standard_Real)
{
  throw Standard_NotImplemented("AIS_RubberBand::SetFilling");
}

Standard_Boolean AIS_RubberBand::IsFilling() const
{
  throw Standard_NotImplemented("AIS_RubberBand::IsFilling");
}

void AIS_RubberBand::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                             const quorvane::handle<Prs3d_Presentation>&, const Standard_Integer)
{
  throw Standard_NotImplemented("AIS_RubberBand::Compute");
}

void AIS_RubberBand::ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer)
{
}

Standard_Boolean AIS_RubberBand::fillTriangles()
{
  throw Standard_NotImplemented("AIS_RubberBand::fillTriangles");
}
