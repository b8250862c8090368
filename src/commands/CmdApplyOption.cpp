#include "CmdApplyOption.h"

#include <CmdAppItem.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_ProgramError.hxx>

#include <QColor>
#include <QQmlContext>

#include <Standard_NotImplemented.hxx>

CmdApplyOption::CmdApplyOption(CmdAppItem* theApp, const QString& theId, const QVariant& theValue, OptionGroup theGroup)
  : CmdBase(theApp), myOptionId(theId), myValue(theValue), myGroup(theGroup), myIsToggle(false)
{
}

CmdApplyOption::CmdApplyOption(CmdAppItem* theApp, const QString& theId, OptionGroup theGroup)
  : CmdBase(theApp), myOptionId(theId), myGroup(theGroup), myIsToggle(true)
{
}

int CmdApplyOption::perform()
{
  if (myOptionId.isEmpty())
  {
    return 0;
  }
  // applying a whole page offers its group headers too
  if (myOptionId.startsWith(QLatin1String("group")))
  {
    return 1;
  }

  if (!myIsToggle)
  {
    switch (myGroup)
    {
      case OptionGroup_Exchange:
        onExchangeOptionChanged();
        return 0;
      case OptionGroup_Visualization:
        onVisOptionChanged();
        return 0;
      case OptionGroup_General:
        onGeneralOptionChanged();
        return 0;
    }
    return 1;
  }

  QQuickItem* anItem = App()->ItemQuick();
  OptionListModel* aModel = nullptr;
  switch (myGroup)
  {
    case OptionGroup_Exchange:
      aModel = OptionListModelImportExport::getInstance(anItem);
      break;
    case OptionGroup_Visualization:
      aModel = OptionListModelVisualization::getInstance(anItem);
      break;
    case OptionGroup_General:
      aModel = OptionListModelGeneral::getInstance(anItem);
      break;
  }
  if (aModel == nullptr)
  {
    throw Standard_ProgramError("Internal Error: unknown model");
  }
  if (!aModel->findOptionIndex(myOptionId).isValid())
  {
    const QByteArray anId = myOptionId.toLatin1();
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Internal Error: undefined option '") + anId.constData()
                                        + "' for CmdApplyOption",
                                      Message_Fail);
    return 1;
  }
  // the page announces the new value, and its slot on the item applies it
  aModel->setOptionValue(myOptionId, QVariant(!aModel->getOptionValue(myOptionId).toBool()));
  return 0;
}

bool CmdApplyOption::setToolbarTheme(QQmlContext* theContext, bool theIsTransparent)
{
  if (theContext == nullptr)
  {
    return false;
  }
  const QString aTheme = theIsTransparent ? QStringLiteral("white-shadowed") : QStringLiteral("white");
  if (theContext->contextProperty(QStringLiteral("TheToolbarIconTheme")).toString() == aTheme)
  {
    return false;
  }
  theContext->setContextProperty(QStringLiteral("TheToolbarIconTheme"), aTheme);
  theContext->setContextProperty(QStringLiteral("TheToolbarColor"),
                                 theIsTransparent ? QColor(255, 255, 255, 0) : QColor(QStringLiteral("#424242")));
  theContext->setContextProperty(QStringLiteral("TheToolbarFlickColor"), QColor(127, 127, 127, 255));
  theContext->setContextProperty(QStringLiteral("TheToolbarIconOpacity"), theIsTransparent ? 1.0 : 0.8);
  theContext->setContextProperty(QStringLiteral("TheToolbarButtonRadius"), theIsTransparent ? 48.0 : 0.0);
  return true;
}

