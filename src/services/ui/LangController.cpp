#include "LangController.h"

#include <QmlContextFinder.h>

#include <Standard_NotImplemented.hxx>

const char* LangController::THE_PROPERTY_NAME = "langController";

LangController* LangController::getInstance(QQuickItem* theItem)
{
  return findContextObject<LangController>(theItem, THE_PROPERTY_NAME);
}

LangController::LangController(PersistentSettings* theSettings) : mySettings(theSettings), myCurrentLanguage(-1)
{
  throw Standard_NotImplemented("LangController::LangController");
}

LangController::~LangController() {}
QStringList LangController::getLanguages() const { throw Standard_NotImplemented("LangController::getLanguages"); }
int LangController::getUserInputLanguage() const { throw Standard_NotImplemented("LangController::getUserInputLanguage"); }
bool LangController::setLanguage(int, bool) { throw Standard_NotImplemented("LangController::setLanguage"); }
QString LangController::getHistoryFile() const { throw Standard_NotImplemented("LangController::getHistoryFile"); }
