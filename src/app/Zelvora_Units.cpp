#include "Zelvora.h"

#include <Standard_NotImplemented.hxx>

QString Zelvora::FormatLengthUnit() const
{
  throw Standard_NotImplemented("Zelvora::FormatLengthUnit");
}

double Zelvora::LengthToGUI(double theLength) const
{
  throw Standard_NotImplemented("Zelvora::LengthToGUI");
}

double Zelvora::LengthFromGUI(double theLength) const
{
  throw Standard_NotImplemented("Zelvora::LengthFromGUI");
}

QString Zelvora::FormatLength(double theLength) const
{
  throw Standard_NotImplemented("Zelvora::FormatLength");
}

QString Zelvora::FormatArea(double theArea) const
{
  throw Standard_NotImplemented("Zelvora::FormatArea");
}

QString Zelvora::FormatVolume(double theVolume) const
{
  throw Standard_NotImplemented("Zelvora::FormatVolume");
}

QString Zelvora::FormatFloat(double theNumber) const
{
  throw Standard_NotImplemented("Zelvora::FormatFloat");
}

QString Zelvora::FormatXYZ(double theX, double theY, double theZ) const
{
  throw Standard_NotImplemented("Zelvora::FormatXYZ");
}

QString Zelvora::FormatRGBA(const Quantity_ColorRGBA& theColor) const
{
  throw Standard_NotImplemented("Zelvora::FormatRGBA");
}

void Zelvora::updateAisTranslations()
{
  throw Standard_NotImplemented("Zelvora::updateAisTranslations");
}

void Zelvora::setEnvMapIndex(int theIndex)
{
  throw Standard_NotImplemented("Zelvora::setEnvMapIndex");
}

void Zelvora::setBarShift(ToolBarSlot theSlot, int theShift)
{
  throw Standard_NotImplemented("Zelvora::setBarShift");
}

void Zelvora::setNavigationMode(UiNavigateMode theNavMode)
{
  throw Standard_NotImplemented("Zelvora::setNavigationMode");
}

void Zelvora::setRaytracingRenderMode(int theMode)
{
  throw Standard_NotImplemented("Zelvora::setRaytracingRenderMode");
}

double Zelvora::walkSpeed() const
{
  throw Standard_NotImplemented("Zelvora::walkSpeed");
}

void Zelvora::onGeneralOptionChanged(QString theOptionId, QVariant theValue)
{
  throw Standard_NotImplemented("Zelvora::onGeneralOptionChanged");
}

void Zelvora::onVisOptionChanged(QString theOptionId, QVariant theValue)
{
  throw Standard_NotImplemented("Zelvora::onVisOptionChanged");
}

void Zelvora::onExchangeOptionChanged(QString theOptionId, QVariant theValue)
{
  throw Standard_NotImplemented("Zelvora::onExchangeOptionChanged");
}
