#include "ZelvoraGui.h"

#include <Standard_NotImplemented.hxx>

const char* ZelvoraGui::THE_QML_MODULE = "Velk";

bool ZelvoraGui::CanShowWindow()
{
  throw Standard_NotImplemented("ZelvoraGui::CanShowWindow");
}

int ZelvoraGui::Run(const QString& theExeDir, const QString& theShortVersion, const TCollection_AsciiString& theFileToOpen,
                    int theVerbose, OSD_Timer& theStartTimer, StorageData& theStorage, WindowRect& theWindowRect)
{
  throw Standard_NotImplemented("ZelvoraGui::Run");
}

void ZelvoraGui::RegisterQmlTypes()
{
  throw Standard_NotImplemented("ZelvoraGui::RegisterQmlTypes");
}

QString ZelvoraGui::BuildModeText(const QString& theShortVersion)
{
  throw Standard_NotImplemented("ZelvoraGui::BuildModeText");
}

void ZelvoraGui::SetBuildProperties(QQmlContext* theContext, const QString& theShortVersion)
{
  throw Standard_NotImplemented("ZelvoraGui::SetBuildProperties");
}

QString ZelvoraGui::QtVersion()
{
  throw Standard_NotImplemented("ZelvoraGui::QtVersion");
}

QString ZelvoraGui::FreeTypeVersion()
{
  throw Standard_NotImplemented("ZelvoraGui::FreeTypeVersion");
}

QString ZelvoraGui::BulletVersion()
{
  throw Standard_NotImplemented("ZelvoraGui::BulletVersion");
}

QRect ZelvoraGui::DefaultWindowRect(const QRect& theAvailable, const QSize& theScreenSize)
{
  throw Standard_NotImplemented("ZelvoraGui::DefaultWindowRect");
}

QRect ZelvoraGui::FitToScreens(const QRect& theRect)
{
  throw Standard_NotImplemented("ZelvoraGui::FitToScreens");
}

QRect ZelvoraGui::StartWindowRect(const QVariant& theStored)
{
  throw Standard_NotImplemented("ZelvoraGui::StartWindowRect");
}

QQuickWindow* ZelvoraGui::LoadScene(QQmlApplicationEngine& theEngine, int theVisibility, Zelvora*& theItem)
{
  throw Standard_NotImplemented("ZelvoraGui::LoadScene");
}
