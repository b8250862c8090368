#include "Zelvora.h"

#include <Standard_NotImplemented.hxx>

void Zelvora::selectQmlInViewer(QPoint thePos, bool theToAdd)
{
  throw Standard_NotImplemented("Zelvora::selectQmlInViewer");
}

void Zelvora::DrawRubberBand(double theAtX, double theAtY, double theToX, double theToY)
{
  throw Standard_NotImplemented("Zelvora::DrawRubberBand");
}

void Zelvora::syncSelectionTree2Viewer(const QModelIndexList& theIndexes)
{
  throw Standard_NotImplemented("Zelvora::syncSelectionTree2Viewer");
}

void Zelvora::updateEmptySelection(const QModelIndexList& theIndexes)
{
  throw Standard_NotImplemented("Zelvora::updateEmptySelection");
}

void Zelvora::onParentSelection()
{
  throw Standard_NotImplemented("Zelvora::onParentSelection");
}

void Zelvora::clearSelection()
{
  throw Standard_NotImplemented("Zelvora::clearSelection");
}

QStringList Zelvora::getSelectedTreeItemPath(bool theUseInstanceName)
{
  throw Standard_NotImplemented("Zelvora::getSelectedTreeItemPath");
}

bool Zelvora::hasSelectedDimension()
{
  throw Standard_NotImplemented("Zelvora::hasSelectedDimension");
}

bool Zelvora::isManipulatorVisible()
{
  throw Standard_NotImplemented("Zelvora::isManipulatorVisible");
}

void Zelvora::onShowHideManipulator()
{
  throw Standard_NotImplemented("Zelvora::onShowHideManipulator");
}

void Zelvora::setManipulatorVisible(bool theToShow, bool theToAttachBoxCenter)
{
  throw Standard_NotImplemented("Zelvora::setManipulatorVisible");
}

void Zelvora::UpdateDisplayModes(QModelIndexList theList)
{
  throw Standard_NotImplemented("Zelvora::UpdateDisplayModes");
}

void Zelvora::updatePrsCaps()
{
  throw Standard_NotImplemented("Zelvora::updatePrsCaps");
}

void Zelvora::SetColorscaleRange(double theFrom, double theTo, bool theIsInversed)
{
  throw Standard_NotImplemented("Zelvora::SetColorscaleRange");
}

CmdBase* Zelvora::getShapePropertiesCmd(ShapeProperties theProperty)
{
  throw Standard_NotImplemented("Zelvora::getShapePropertiesCmd");
}

bool Zelvora::hasShapeProperties(ShapeProperties theProperty)
{
  throw Standard_NotImplemented("Zelvora::hasShapeProperties");
}

QStringList Zelvora::getShapeProperties(ShapeProperties theProperty)
{
  throw Standard_NotImplemented("Zelvora::getShapeProperties");
}

void Zelvora::setUpdateShapeProperties(ShapeProperties theProperty, bool theToUpdate)
{
  throw Standard_NotImplemented("Zelvora::setUpdateShapeProperties");
}

void Zelvora::SetClipPlanePosition(double thePosition)
{
  throw Standard_NotImplemented("Zelvora::SetClipPlanePosition");
}

double Zelvora::SetClipPlaneNormal(QString theNorm, int theDir)
{
  throw Standard_NotImplemented("Zelvora::SetClipPlaneNormal");
}

void Zelvora::SetClipPlaneHideModel(bool theToHideModel)
{
  throw Standard_NotImplemented("Zelvora::SetClipPlaneHideModel");
}

QVariantList Zelvora::getSceneMinMax()
{
  throw Standard_NotImplemented("Zelvora::getSceneMinMax");
}

void Zelvora::openUrl(QUrl theUrl)
{
  throw Standard_NotImplemented("Zelvora::openUrl");
}

void Zelvora::OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView, AIS_DragAction theAction)
{
  throw Standard_NotImplemented("Zelvora::OnObjectDragged");
}

void Zelvora::OnSelectionChanged(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("Zelvora::OnSelectionChanged");
}

void Zelvora::onTreeItemsSelected()
{
  throw Standard_NotImplemented("Zelvora::onTreeItemsSelected");
}
