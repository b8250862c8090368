<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>ActionAdvancedSection</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Create advanced section</source>
        <translation>Создать расширенное сечение</translation>
    </message>
    <message>
        <source>No section plane: the section needs a clipping plane</source>
        <translation>Нет плоскости сечения: сечению нужна плоскость отсечения</translation>
    </message>
    <message>
        <source>Show clipping plane</source>
        <translation>Показать плоскость отсечения</translation>
    </message>
    <message>
        <source>Show hull</source>
        <translation>Показать корпус</translation>
    </message>
    <message>
        <source>X parameter, </source>
        <translation>Параметр X, </translation>
    </message>
</context>
<context>
    <name>ActionDimensionAngle</name>
    <message>
        <source>Angle cannot be computed.
</source>
        <translation>Невозможно вычислить угол.
</translation>
    </message>
    <message>
        <source>Angle presentation cannot be computed.
</source>
        <translation>Невозможно построить представление угла.
</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>Between two planar faces</source>
        <translation>Между двумя плоскими гранями</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Measure Angle</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Pick the first face</source>
        <translation>Выберите первую грань</translation>
    </message>
    <message>
        <source>Pick the second face</source>
        <translation>Выберите вторую грань</translation>
    </message>
    <message>
        <source>Selected face is not planar.</source>
        <translation>Выбранная грань не плоская.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>ActionDimensionDistance</name>
    <message>
        <source>Between two points</source>
        <translation>Между двумя точками</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Distance cannot be created.
</source>
        <translation>Невозможно создать расстояние.
</translation>
    </message>
    <message>
        <source>Distance cannot be created.
Selected items are too close to each other.</source>
        <translation>Невозможно создать расстояние.
Выбранные элементы слишком близки друг к другу.</translation>
    </message>
    <message>
        <source>Distance presentation cannot be computed.
</source>
        <translation>Невозможно построить представление расстояния.
</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>Измерение расстояния</translation>
    </message>
    <message>
        <source>Pick the first point</source>
        <translation>Выберите первую точку</translation>
    </message>
    <message>
        <source>Pick the second point</source>
        <translation>Выберите вторую точку</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>ActionDimensionRadius</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Create diameter</source>
        <translation>Создать диаметр</translation>
    </message>
    <message>
        <source>Measure Radius</source>
        <translation>Измерение радиуса</translation>
    </message>
    <message>
        <source>On circular edge</source>
        <translation>На круговом ребре</translation>
    </message>
    <message>
        <source>Pick the circular edge</source>
        <translation>Выберите круговое ребро</translation>
    </message>
    <message>
        <source>Radius cannot be computed.
</source>
        <translation>Невозможно вычислить радиус.
</translation>
    </message>
    <message>
        <source>Radius cannot be computed. Too low value.</source>
        <translation>Невозможно вычислить радиус. Слишком малое значение.</translation>
    </message>
    <message>
        <source>Radius presentation cannot be computed.
</source>
        <translation>Невозможно построить представление радиуса.
</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>ActionMaterialEditor</name>
    <message>
        <source>%1 used material(s)</source>
        <translation>Используемых материалов: %1</translation>
    </message>
    <message>
        <source>Alpha Cutoff, %</source>
        <translation>Порог альфа, %</translation>
    </message>
    <message>
        <source>Alpha cutoff %1 has been set to material %2</source>
        <translation>Порог альфа %1 задан материалу %2</translation>
    </message>
    <message>
        <source>Alpha mode</source>
        <translation>Режим альфа</translation>
    </message>
    <message>
        <source>Alpha mode %1 has been set to material %2</source>
        <translation>Режим альфа %1 задан материалу %2</translation>
    </message>
    <message>
        <source>Ambient color</source>
        <translation>Фоновый цвет</translation>
    </message>
    <message>
        <source>Assign active material to selected objects</source>
        <translation>Назначить активный материал выбранным объектам</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Base color</source>
        <translation>Базовый цвет</translation>
    </message>
    <message>
        <source>Base color texture</source>
        <translation>Текстура базового цвета</translation>
    </message>
    <message>
        <source>Base color texture '%1' has been set to material %2</source>
        <translation>Текстура базового цвета «%1» задана материалу %2</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Смешивание</translation>
    </message>
    <message>
        <source>Blinn–Phong properties</source>
        <translation>Свойства Блинна–Фонга</translation>
    </message>
    <message>
        <source>Clone current material</source>
        <translation>Клонировать текущий материал</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Color %1 has been set to material %2</source>
        <translation>Цвет %1 задан материалу %2</translation>
    </message>
    <message>
        <source>Create new material</source>
        <translation>Создать новый материал</translation>
    </message>
    <message>
        <source>Delete current material</source>
        <translation>Удалить текущий материал</translation>
    </message>
    <message>
        <source>Diffuse color</source>
        <translation>Диффузный цвет</translation>
    </message>
    <message>
        <source>Diffuse texture</source>
        <translation>Диффузная текстура</translation>
    </message>
    <message>
        <source>Diffuse texture '%1' has been set to material %2</source>
        <translation>Диффузная текстура «%1» задана материалу %2</translation>
    </message>
    <message>
        <source>Document has no materials to merge</source>
        <translation>В документе нет материалов для объединения</translation>
    </message>
    <message>
        <source>Document has no unused materials to remove</source>
        <translation>В документе нет неиспользуемых материалов для удаления</translation>
    </message>
    <message>
        <source>Double sided</source>
        <translation>Двусторонний</translation>
    </message>
    <message>
        <source>Double sided shading has been set to material %1</source>
        <translation>Двустороннее затенение задано материалу %1</translation>
    </message>
    <message>
        <source>Double-sided shading</source>
        <translation>Двустороннее затенение</translation>
    </message>
    <message>
        <source>Emission</source>
        <translation>Излучение</translation>
    </message>
    <message>
        <source>Emissive color</source>
        <translation>Цвет излучения</translation>
    </message>
    <message>
        <source>Emissive texture</source>
        <translation>Текстура излучения</translation>
    </message>
    <message>
        <source>Emissive texture '%1' has been set to material %2</source>
        <translation>Текстура излучения «%1» задана материалу %2</translation>
    </message>
    <message>
        <source>General properties</source>
        <translation>Общие свойства</translation>
    </message>
    <message>
        <source>Index of Refraction</source>
        <translation>Показатель преломления</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Material %1 has been removed from the document</source>
        <translation>Материал %1 удалён из документа</translation>
    </message>
    <message>
        <source>Material manager</source>
        <translation>Менеджер материалов</translation>
    </message>
    <message>
        <source>Material preset</source>
        <translation>Предустановка материала</translation>
    </message>
    <message>
        <source>Merge duplicates</source>
        <translation>Объединить дубликаты</translation>
    </message>
    <message>
        <source>Merged materials: %1</source>
        <translation>Объединено материалов: %1</translation>
    </message>
    <message>
        <source>Metallic, %</source>
        <translation>Металличность, %</translation>
    </message>
    <message>
        <source>Metallic-roughness</source>
        <translation>Металличность-шероховатость</translation>
    </message>
    <message>
        <source>Metallic-roughness texture</source>
        <translation>Текстура металличности-шероховатости</translation>
    </message>
    <message>
        <source>Metallic-roughness texture '%1' has been set to material %2</source>
        <translation>Текстура металличности-шероховатости «%1» задана материалу %2</translation>
    </message>
    <message>
        <source>More delete operations</source>
        <translation>Другие операции удаления</translation>
    </message>
    <message>
        <source>New material %1 has been added to the document</source>
        <translation>Новый материал %1 добавлен в документ</translation>
    </message>
    <message>
        <source>Normal texture</source>
        <translation>Текстура нормалей</translation>
    </message>
    <message>
        <source>Normal texture '%1' has been set to material %2</source>
        <translation>Текстура нормалей «%1» задана материалу %2</translation>
    </message>
    <message>
        <source>Occlusion texture</source>
        <translation>Текстура затенения</translation>
    </message>
    <message>
        <source>Occlusion texture '%1' has been set to material %2</source>
        <translation>Текстура затенения «%1» задана материалу %2</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Непрозрачный</translation>
    </message>
    <message>
        <source>PBR metallic-roughness</source>
        <translation>PBR металличность-шероховатость</translation>
    </message>
    <message>
        <source>Preset '%1' has been set to material %2</source>
        <translation>Предустановка «%1» задана материалу %2</translation>
    </message>
    <message>
        <source>Remove unused</source>
        <translation>Удалить неиспользуемые</translation>
    </message>
    <message>
        <source>Rename current material</source>
        <translation>Переименовать текущий материал</translation>
    </message>
    <message>
        <source>Roughness, %</source>
        <translation>Шероховатость, %</translation>
    </message>
    <message>
        <source>Select image file for %1</source>
        <translation>Выберите файл изображения для %1</translation>
    </message>
    <message>
        <source>Selected objects</source>
        <translation>Выбранные объекты</translation>
    </message>
    <message>
        <source>Shininess, %</source>
        <translation>Блеск, %</translation>
    </message>
    <message>
        <source>Single sided</source>
        <translation>Односторонний</translation>
    </message>
    <message>
        <source>Single sided shading has been set to material %1</source>
        <translation>Одностороннее затенение задано материалу %1</translation>
    </message>
    <message>
        <source>Specular color</source>
        <translation>Зеркальный цвет</translation>
    </message>
    <message>
        <source>Tip: click button to assign active material</source>
        <translation>Совет: нажмите кнопку, чтобы назначить активный материал</translation>
    </message>
    <message>
        <source>Transparency %1 has been set to material %2</source>
        <translation>Прозрачность %1 задана материалу %2</translation>
    </message>
    <message>
        <source>Transparency, %</source>
        <translation>Прозрачность, %</translation>
    </message>
    <message>
        <source>Unassign materials from selected objects</source>
        <translation>Снять материалы с выбранных объектов</translation>
    </message>
    <message>
        <source>Unused materials %1 have been removed from the document</source>
        <translation>Неиспользуемые материалы %1 удалены из документа</translation>
    </message>
    <message>
        <source>no preset</source>
        <translation>нет предустановки</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>ActionMeshDecimation</name>
    <message>
        <source>Any angle</source>
        <translation>Любой угол</translation>
    </message>
    <message>
        <source>Clustering</source>
        <translation>Кластеризация</translation>
    </message>
    <message>
        <source>Decimation factor, x</source>
        <translation>Коэффициент прореживания, x</translation>
    </message>
    <message>
        <source>Decimator</source>
        <translation>Метод прореживания</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Mesh decimation</source>
        <translation>Прореживание сетки</translation>
    </message>
    <message>
        <source>Nb. Cluster divisions</source>
        <translation>Кол-во делений на кластеры</translation>
    </message>
    <message>
        <source>Nb.Elems: </source>
        <translation>Кол-во элементов: </translation>
    </message>
    <message>
        <source>Nb.Faces: </source>
        <translation>Кол-во граней: </translation>
    </message>
    <message>
        <source>Nb.Nodes: </source>
        <translation>Кол-во узлов: </translation>
    </message>
    <message>
        <source>Nb.Parts: </source>
        <translation>Кол-во деталей: </translation>
    </message>
    <message>
        <source>No decimation</source>
        <translation>Без прореживания</translation>
    </message>
    <message>
        <source>No merging</source>
        <translation>Без слияния</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Quadric</source>
        <translation>Квадрики</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Smooth angle</source>
        <translation>Угол сглаживания</translation>
    </message>
</context>
<context>
    <name>ActionObjectDynamics</name>
    <message>
        <source>15° limit</source>
        <translation>предел 15°</translation>
    </message>
    <message>
        <source>30° limit</source>
        <translation>предел 30°</translation>
    </message>
    <message>
        <source>45° limit</source>
        <translation>предел 45°</translation>
    </message>
    <message>
        <source>AABB</source>
        <translation>AABB</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Collision points</source>
        <translation>Точки столкновений</translation>
    </message>
    <message>
        <source>Convex Hull</source>
        <translation>Выпуклая оболочка</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>First person height, cm</source>
        <translation>Рост от первого лица, см</translation>
    </message>
    <message>
        <source>First person step height, cm</source>
        <translation>Высота шага от первого лица, см</translation>
    </message>
    <message>
        <source>First person width, cm</source>
        <translation>Ширина от первого лица, см</translation>
    </message>
    <message>
        <source>Follow object</source>
        <translation>Следовать за объектом</translation>
    </message>
    <message>
        <source>Forward direction</source>
        <translation>Направление вперёд</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Free yaw</source>
        <translation>Свободное рыскание</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Locked up</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Manipulator tool</source>
        <translation>Манипулятор</translation>
    </message>
    <message>
        <source>Mass, kg</source>
        <translation>Масса, кг</translation>
    </message>
    <message>
        <source>OBB</source>
        <translation>OBB</translation>
    </message>
    <message>
        <source>Object dynamics</source>
        <translation>Динамика объектов</translation>
    </message>
    <message>
        <source>Pitch rotation constraint</source>
        <translation>Ограничение тангажа</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset on deactivation</source>
        <translation>Сбрасывать при выключении</translation>
    </message>
    <message>
        <source>Roll rotation constraint</source>
        <translation>Ограничение крена</translation>
    </message>
    <message>
        <source>Scene dynamics</source>
        <translation>Динамика сцены</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Yaw rotation constraint</source>
        <translation>Ограничение рыскания</translation>
    </message>
</context>
<context>
    <name>ActionObjectTags</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Manage tags</source>
        <translation>Управление метками</translation>
    </message>
    <message>
        <source>New tag</source>
        <translation>Новая метка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Tag already exists</source>
        <translation>Метка уже существует</translation>
    </message>
</context>
<context>
    <name>CameraPathMenu</name>
    <message>
        <source>Camera path</source>
        <translation>Путь камеры</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>ChangeLogDialog</name>
    <message>
        <source>The app has been updated to version</source>
        <translation>Приложение обновлено до версии</translation>
    </message>
    <message>
        <source>What's new</source>
        <translation>Что нового</translation>
    </message>
</context>
<context>
    <name>ClippingBar</name>
    <message>
        <source>Box</source>
        <translation>Короб</translation>
    </message>
    <message>
        <source>Capping</source>
        <translation>Заливка среза</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Hide model</source>
        <translation>Скрыть модель</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Show plane</source>
        <translation>Показать плоскость</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>CmdCopy</name>
    <message>
        <source>Copy: nothing is selected</source>
        <translation>Копирование: ничего не выбрано</translation>
    </message>
    <message>
        <source>Copy: nothing was copied</source>
        <translation>Копирование: ничего не скопировано</translation>
    </message>
</context>
<context>
    <name>CmdDelete</name>
    <message>
        <source>%1 have been removed</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>Delete: nothing is selected</source>
        <translation>Удаление: ничего не выбрано</translation>
    </message>
    <message>
        <source>Delete: nothing was deleted</source>
        <translation>Удаление: ничего не удалено</translation>
    </message>
</context>
<context>
    <name>CmdMeshModification</name>
    <message>
        <source>Mesh modification [%1] has been applied to %2 sub-meshes.
Number of elements has been changed from %3 to %4
Number of nodes has been changed from %5 to %6</source>
        <translation>Изменение сетки [%1] применено к подсеткам: %2.
Число элементов изменилось с %3 до %4
Число узлов изменилось с %5 до %6</translation>
    </message>
    <message>
        <source>Mesh modification is not possible.</source>
        <translation>Изменение сетки невозможно.</translation>
    </message>
    <message>
        <source>Mesh modification: nothing is selected</source>
        <translation>Изменение сетки: ничего не выбрано</translation>
    </message>
    <message>
        <source>decimation</source>
        <translation>прореживание</translation>
    </message>
    <message>
        <source>merging nodes</source>
        <translation>слияние узлов</translation>
    </message>
</context>
<context>
    <name>CmdNavigationAction</name>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Movement speed %1</source>
        <translation>Скорость движения %1</translation>
    </message>
    <message>
        <source>Pitch clockwise</source>
        <translation>Тангаж по часовой стрелке</translation>
    </message>
    <message>
        <source>Pitch counter-clockwise</source>
        <translation>Тангаж против часовой стрелки</translation>
    </message>
    <message>
        <source>Roll clockwise</source>
        <translation>Крен по часовой стрелке</translation>
    </message>
    <message>
        <source>Roll counter-clockwise</source>
        <translation>Крен против часовой стрелки</translation>
    </message>
    <message>
        <source>Thrust %1</source>
        <translation>Тяга %1</translation>
    </message>
    <message>
        <source>Yaw clockwise</source>
        <translation>Рыскание по часовой стрелке</translation>
    </message>
    <message>
        <source>Yaw counter-clockwise</source>
        <translation>Рыскание против часовой стрелки</translation>
    </message>
    <message>
        <source>ahead</source>
        <translation>вперёд</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
</context>
<context>
    <name>CmdRename</name>
    <message>
        <source>Instance name '%1' has been changed to '%2'</source>
        <translation>Имя экземпляра '%1' изменено на '%2'</translation>
    </message>
    <message>
        <source>Product name '%1' has been changed to '%2'</source>
        <translation>Имя изделия '%1' изменено на '%2'</translation>
    </message>
</context>
<context>
    <name>CmdSaveLogFile</name>
    <message>
        <source>Log file '%1' successfully saved</source>
        <translation>Журнал '%1' сохранён</translation>
    </message>
</context>
<context>
    <name>CmdSaveScreenshot</name>
    <message>
        <source>View dumped to the image %1x%2 '%3'</source>
        <translation>Вид сохранён в изображение %1x%2 '%3'</translation>
    </message>
</context>
<context>
    <name>CmdSetAnimationState</name>
    <message>
        <source>Save camera path: no file is open</source>
        <translation>Сохранение пути камеры: нет открытого файла</translation>
    </message>
    <message>
        <source>Save camera path: nothing is recorded</source>
        <translation>Сохранение пути камеры: ничего не записано</translation>
    </message>
</context>
<context>
    <name>CmdSetObjectColor</name>
    <message>
        <source>%1 color has been set to %2</source>
        <translation>Цвет %1 назначен: %2</translation>
    </message>
    <message>
        <source>%1 material has been set to %2</source>
        <translation>Материал %1 назначен: %2</translation>
    </message>
    <message>
        <source>Color: nothing has changed</source>
        <translation>Цвет: ничего не изменилось</translation>
    </message>
    <message>
        <source>Color: nothing is selected</source>
        <translation>Цвет: ничего не выбрано</translation>
    </message>
</context>
<context>
    <name>CmdShapeProperties</name>
    <message>
        <source>Almost identity</source>
        <translation>Почти тождественное</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>Габаритный параллелепипед</translation>
    </message>
    <message>
        <source>Centroid</source>
        <translation>Центр масс</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Color (curve)</source>
        <translation>Цвет (кривая)</translation>
    </message>
    <message>
        <source>Color (surface)</source>
        <translation>Цвет (поверхность)</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Составной</translation>
    </message>
    <message>
        <source>Compsolid</source>
        <translation>Составное тело</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Ребро</translation>
    </message>
    <message>
        <source>Elemental</source>
        <translation>По элементам</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Грань</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Finite Box</source>
        <translation>Конечный параллелепипед</translation>
    </message>
    <message>
        <source>Hexahedrons</source>
        <translation>Гексаэдры</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Тождественное</translation>
    </message>
    <message>
        <source>Ins. </source>
        <translation>Экз. </translation>
    </message>
    <message>
        <source>Instance metadata</source>
        <translation>Метаданные экземпляра</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Max. deflection</source>
        <translation>Макс. прогиб</translation>
    </message>
    <message>
        <source>Max. tolerance</source>
        <translation>Макс. допуск</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Min. tolerance</source>
        <translation>Мин. допуск</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>N/A for multiple selection</source>
        <translation>Н/Д для множественного выбора</translation>
    </message>
    <message>
        <source>NULL triangulations</source>
        <translation>Отсутствующие триангуляции</translation>
    </message>
    <message>
        <source>Nodal</source>
        <translation>По узлам</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Узлы</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Prisms</source>
        <translation>Призмы</translation>
    </message>
    <message>
        <source>Product metadata</source>
        <translation>Метаданные изделия</translation>
    </message>
    <message>
        <source>Pyramids</source>
        <translation>Пирамиды</translation>
    </message>
    <message>
        <source>Quads</source>
        <translation>Четырёхугольники</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Shape Types</source>
        <translation>Типы форм</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Оболочка</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Тело</translation>
    </message>
    <message>
        <source>Subcolor</source>
        <translation>Подцвет</translation>
    </message>
    <message>
        <source>Submaterial</source>
        <translation>Подматериал</translation>
    </message>
    <message>
        <source>Subshapes metadata</source>
        <translation>Метаданные подформ</translation>
    </message>
    <message>
        <source>Tetrahedrons</source>
        <translation>Тетраэдры</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Текстура</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перенос</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Треугольники</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Вершина</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Контур</translation>
    </message>
</context>
<context>
    <name>CmdShowHide</name>
    <message>
        <source>Clear selection: nothing is selected</source>
        <translation>Снять выделение: ничего не выбрано</translation>
    </message>
    <message>
        <source>Hide: nothing is selected</source>
        <translation>Скрыть: ничего не выбрано</translation>
    </message>
    <message>
        <source>Show all: the scene is empty</source>
        <translation>Показать всё: сцена пуста</translation>
    </message>
    <message>
        <source>Show only: nothing is selected</source>
        <translation>Показать только: ничего не выбрано</translation>
    </message>
    <message>
        <source>Show or hide: nothing is selected</source>
        <translation>Показать или скрыть: ничего не выбрано</translation>
    </message>
    <message>
        <source>Show: nothing is selected</source>
        <translation>Показать: ничего не выбрано</translation>
    </message>
</context>
<context>
    <name>CmdViewCameraAction</name>
    <message>
        <source>Fit all: the scene is empty</source>
        <translation>Вписать всё: сцена пуста</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>ALICEBLUE</source>
        <translation>СИНЕВАТО-БЕЛЫЙ</translation>
    </message>
    <message>
        <source>ANTIQUEWHITE</source>
        <translation>АНТИЧНЫЙ БЕЛЫЙ</translation>
    </message>
    <message>
        <source>AQUAMARINE</source>
        <translation>АКВАМАРИНОВЫЙ</translation>
    </message>
    <message>
        <source>AZURE</source>
        <translation>ЛАЗУРНЫЙ</translation>
    </message>
    <message>
        <source>BEET</source>
        <translation>СВЕКОЛЬНЫЙ</translation>
    </message>
    <message>
        <source>BEIGE</source>
        <translation>БЕЖЕВЫЙ</translation>
    </message>
    <message>
        <source>BISQUE</source>
        <translation>БИСКВИТНЫЙ</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>ЧЁРНЫЙ</translation>
    </message>
    <message>
        <source>BLANCHEDALMOND</source>
        <translation>БЛЕДНО-МИНДАЛЬНЫЙ</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>СИНИЙ</translation>
    </message>
    <message>
        <source>BLUEVIOLET</source>
        <translation>СИНЕ-ФИОЛЕТОВЫЙ</translation>
    </message>
    <message>
        <source>BROWN</source>
        <translation>КОРИЧНЕВЫЙ</translation>
    </message>
    <message>
        <source>BURLYWOOD</source>
        <translation>ДЕРЕВЯННЫЙ</translation>
    </message>
    <message>
        <source>CADETBLUE</source>
        <translation>СЕРО-СИНИЙ</translation>
    </message>
    <message>
        <source>CHARTREUSE</source>
        <translation>ШАРТРЕЗ</translation>
    </message>
    <message>
        <source>CHOCOLATE</source>
        <translation>ШОКОЛАДНЫЙ</translation>
    </message>
    <message>
        <source>CORAL</source>
        <translation>КОРАЛЛОВЫЙ</translation>
    </message>
    <message>
        <source>CORNFLOWERBLUE</source>
        <translation>ВАСИЛЬКОВЫЙ</translation>
    </message>
    <message>
        <source>CORNSILK</source>
        <translation>ШЁЛК КУКУРУЗЫ</translation>
    </message>
    <message>
        <source>CYAN</source>
        <translation>ГОЛУБОЙ</translation>
    </message>
    <message>
        <source>DARKGOLDENROD</source>
        <translation>ТЁМНО-ЗОЛОТИСТЫЙ</translation>
    </message>
    <message>
        <source>DARKGREEN</source>
        <translation>ТЁМНО-ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>DARKKHAKI</source>
        <translation>ТЁМНЫЙ ХАКИ</translation>
    </message>
    <message>
        <source>DARKOLIVEGREEN</source>
        <translation>ТЁМНО-ОЛИВКОВЫЙ</translation>
    </message>
    <message>
        <source>DARKORANGE</source>
        <translation>ТЁМНО-ОРАНЖЕВЫЙ</translation>
    </message>
    <message>
        <source>DARKORCHID</source>
        <translation>ТЁМНАЯ ОРХИДЕЯ</translation>
    </message>
    <message>
        <source>DARKSALMON</source>
        <translation>ТЁМНО-ЛОСОСЕВЫЙ</translation>
    </message>
    <message>
        <source>DARKSEAGREEN</source>
        <translation>ТЁМНЫЙ МОРСКОЙ ВОЛНЫ</translation>
    </message>
    <message>
        <source>DARKSLATEBLUE</source>
        <translation>ТЁМНЫЙ СИНЕ-СЕРЫЙ</translation>
    </message>
    <message>
        <source>DARKSLATEGRAY</source>
        <translation>ТЁМНЫЙ АСПИДНО-СЕРЫЙ</translation>
    </message>
    <message>
        <source>DARKTURQUOISE</source>
        <translation>ТЁМНО-БИРЮЗОВЫЙ</translation>
    </message>
    <message>
        <source>DARKVIOLET</source>
        <translation>ТЁМНО-ФИОЛЕТОВЫЙ</translation>
    </message>
    <message>
        <source>DEEPPINK</source>
        <translation>ГЛУБОКИЙ РОЗОВЫЙ</translation>
    </message>
    <message>
        <source>DEEPSKYBLUE</source>
        <translation>ГЛУБОКИЙ НЕБЕСНЫЙ</translation>
    </message>
    <message>
        <source>DODGERBLUE</source>
        <translation>ЗАЩИТНО-СИНИЙ</translation>
    </message>
    <message>
        <source>FIREBRICK</source>
        <translation>КИРПИЧНЫЙ</translation>
    </message>
    <message>
        <source>FLORALWHITE</source>
        <translation>ЦВЕТОЧНО-БЕЛЫЙ</translation>
    </message>
    <message>
        <source>FORESTGREEN</source>
        <translation>ЛЕСНОЙ ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>GAINSBORO</source>
        <translation>ГЕЙНСБОРО</translation>
    </message>
    <message>
        <source>GHOSTWHITE</source>
        <translation>ПРИЗРАЧНО-БЕЛЫЙ</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>ЗОЛОТОЙ</translation>
    </message>
    <message>
        <source>GOLDENROD</source>
        <translation>ЗОЛОТИСТЫЙ</translation>
    </message>
    <message>
        <source>GRAY</source>
        <translation>СЕРЫЙ</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>GREENYELLOW</source>
        <translation>ЗЕЛЕНОВАТО-ЖЁЛТЫЙ</translation>
    </message>
    <message>
        <source>HONEYDEW</source>
        <translation>МЕДОВЫЙ</translation>
    </message>
    <message>
        <source>HOTPINK</source>
        <translation>ЯРКО-РОЗОВЫЙ</translation>
    </message>
    <message>
        <source>INDIANRED</source>
        <translation>ИНДИЙСКИЙ КРАСНЫЙ</translation>
    </message>
    <message>
        <source>IVORY</source>
        <translation>СЛОНОВАЯ КОСТЬ</translation>
    </message>
    <message>
        <source>KHAKI</source>
        <translation>ХАКИ</translation>
    </message>
    <message>
        <source>LAVENDER</source>
        <translation>ЛАВАНДОВЫЙ</translation>
    </message>
    <message>
        <source>LAVENDERBLUSH</source>
        <translation>ЛАВАНДОВО-РОЗОВЫЙ</translation>
    </message>
    <message>
        <source>LAWNGREEN</source>
        <translation>ЗЕЛЁНЫЙ ГАЗОН</translation>
    </message>
    <message>
        <source>LEMONCHIFFON</source>
        <translation>ЛИМОННЫЙ ШИФОН</translation>
    </message>
    <message>
        <source>LIGHTBLUE</source>
        <translation>СВЕТЛО-ГОЛУБОЙ</translation>
    </message>
    <message>
        <source>LIGHTCORAL</source>
        <translation>СВЕТЛО-КОРАЛЛОВЫЙ</translation>
    </message>
    <message>
        <source>LIGHTCYAN</source>
        <translation>СВЕТЛЫЙ ЦИАН</translation>
    </message>
    <message>
        <source>LIGHTGOLDENROD</source>
        <translation>СВЕТЛО-ЗОЛОТИСТЫЙ</translation>
    </message>
    <message>
        <source>LIGHTGOLDENRODYELLOW</source>
        <translation>СВЕТЛЫЙ ЗОЛОТИСТО-ЖЁЛТЫЙ</translation>
    </message>
    <message>
        <source>LIGHTGRAY</source>
        <translation>СВЕТЛО-СЕРЫЙ</translation>
    </message>
    <message>
        <source>LIGHTPINK</source>
        <translation>СВЕТЛО-РОЗОВЫЙ</translation>
    </message>
    <message>
        <source>LIGHTSALMON</source>
        <translation>СВЕТЛО-ЛОСОСЕВЫЙ</translation>
    </message>
    <message>
        <source>LIGHTSEAGREEN</source>
        <translation>СВЕТЛЫЙ МОРСКОЙ ВОЛНЫ</translation>
    </message>
    <message>
        <source>LIGHTSKYBLUE</source>
        <translation>СВЕТЛО-НЕБЕСНЫЙ</translation>
    </message>
    <message>
        <source>LIGHTSLATEBLUE</source>
        <translation>СВЕТЛЫЙ СИНЕ-СЕРЫЙ</translation>
    </message>
    <message>
        <source>LIGHTSLATEGRAY</source>
        <translation>СВЕТЛЫЙ АСПИДНО-СЕРЫЙ</translation>
    </message>
    <message>
        <source>LIGHTSTEELBLUE</source>
        <translation>СВЕТЛО-СТАЛЬНОЙ</translation>
    </message>
    <message>
        <source>LIGHTYELLOW</source>
        <translation>СВЕТЛО-ЖЁЛТЫЙ</translation>
    </message>
    <message>
        <source>LIMEGREEN</source>
        <translation>ЛАЙМОВЫЙ</translation>
    </message>
    <message>
        <source>LINEN</source>
        <translation>ЛЬНЯНОЙ</translation>
    </message>
    <message>
        <source>MAGENTA</source>
        <translation>ПУРПУРНЫЙ</translation>
    </message>
    <message>
        <source>MAROON</source>
        <translation>ТЁМНО-БОРДОВЫЙ</translation>
    </message>
    <message>
        <source>MEDIUMAQUAMARINE</source>
        <translation>СРЕДНИЙ АКВАМАРИНОВЫЙ</translation>
    </message>
    <message>
        <source>MEDIUMORCHID</source>
        <translation>СРЕДНЯЯ ОРХИДЕЯ</translation>
    </message>
    <message>
        <source>MEDIUMPURPLE</source>
        <translation>СРЕДНИЙ ПУРПУРНЫЙ</translation>
    </message>
    <message>
        <source>MEDIUMSEAGREEN</source>
        <translation>СРЕДНИЙ МОРСКОЙ ВОЛНЫ</translation>
    </message>
    <message>
        <source>MEDIUMSLATEBLUE</source>
        <translation>СРЕДНИЙ СИНЕ-СЕРЫЙ</translation>
    </message>
    <message>
        <source>MEDIUMSPRINGGREEN</source>
        <translation>СРЕДНИЙ ВЕСЕННИЙ ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>MEDIUMTURQUOISE</source>
        <translation>СРЕДНИЙ БИРЮЗОВЫЙ</translation>
    </message>
    <message>
        <source>MEDIUMVIOLETRED</source>
        <translation>СРЕДНИЙ КРАСНО-ФИОЛЕТОВЫЙ</translation>
    </message>
    <message>
        <source>MIDNIGHTBLUE</source>
        <translation>ПОЛУНОЧНО-СИНИЙ</translation>
    </message>
    <message>
        <source>MINTCREAM</source>
        <translation>МЯТНЫЙ КРЕМ</translation>
    </message>
    <message>
        <source>MISTYROSE</source>
        <translation>ТУМАННО-РОЗОВЫЙ</translation>
    </message>
    <message>
        <source>MOCCASIN</source>
        <translation>МОКАСИНОВЫЙ</translation>
    </message>
    <message>
        <source>NAVAJOWHITE</source>
        <translation>НАВАХО БЕЛЫЙ</translation>
    </message>
    <message>
        <source>NAVYBLUE</source>
        <translation>ТЁМНО-СИНИЙ</translation>
    </message>
    <message>
        <source>OLDLACE</source>
        <translation>СТАРОЕ КРУЖЕВО</translation>
    </message>
    <message>
        <source>OLIVEDRAB</source>
        <translation>ТУСКЛО-ОЛИВКОВЫЙ</translation>
    </message>
    <message>
        <source>ORANGE</source>
        <translation>ОРАНЖЕВЫЙ</translation>
    </message>
    <message>
        <source>ORANGERED</source>
        <translation>ОРАНЖЕВО-КРАСНЫЙ</translation>
    </message>
    <message>
        <source>ORCHID</source>
        <translation>ОРХИДЕЯ</translation>
    </message>
    <message>
        <source>PALEGOLDENROD</source>
        <translation>БЛЕДНО-ЗОЛОТИСТЫЙ</translation>
    </message>
    <message>
        <source>PALEGREEN</source>
        <translation>БЛЕДНО-ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>PALETURQUOISE</source>
        <translation>БЛЕДНО-БИРЮЗОВЫЙ</translation>
    </message>
    <message>
        <source>PALEVIOLETRED</source>
        <translation>БЛЕДНЫЙ КРАСНО-ФИОЛЕТОВЫЙ</translation>
    </message>
    <message>
        <source>PAPAYAWHIP</source>
        <translation>ПАПАЙЯ</translation>
    </message>
    <message>
        <source>PEACHPUFF</source>
        <translation>ПЕРСИКОВЫЙ</translation>
    </message>
    <message>
        <source>PERU</source>
        <translation>ПЕРУ</translation>
    </message>
    <message>
        <source>PINK</source>
        <translation>РОЗОВЫЙ</translation>
    </message>
    <message>
        <source>PLUM</source>
        <translation>СЛИВОВЫЙ</translation>
    </message>
    <message>
        <source>POWDERBLUE</source>
        <translation>ПЫЛЬНО-ГОЛУБОЙ</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>ФИОЛЕТОВЫЙ</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>КРАСНЫЙ</translation>
    </message>
    <message>
        <source>ROSYBROWN</source>
        <translation>РОЗОВО-КОРИЧНЕВЫЙ</translation>
    </message>
    <message>
        <source>ROYALBLUE</source>
        <translation>КОРОЛЕВСКИЙ СИНИЙ</translation>
    </message>
    <message>
        <source>SADDLEBROWN</source>
        <translation>КОЖАНО-КОРИЧНЕВЫЙ</translation>
    </message>
    <message>
        <source>SALMON</source>
        <translation>ЛОСОСЕВЫЙ</translation>
    </message>
    <message>
        <source>SANDYBROWN</source>
        <translation>ПЕСОЧНО-КОРИЧНЕВЫЙ</translation>
    </message>
    <message>
        <source>SEAGREEN</source>
        <translation>МОРСКОЙ ВОЛНЫ</translation>
    </message>
    <message>
        <source>SEASHELL</source>
        <translation>МОРСКАЯ РАКОВИНА</translation>
    </message>
    <message>
        <source>SIENNA</source>
        <translation>СИЕНА</translation>
    </message>
    <message>
        <source>SKYBLUE</source>
        <translation>НЕБЕСНО-ГОЛУБОЙ</translation>
    </message>
    <message>
        <source>SLATEBLUE</source>
        <translation>СИНЕ-СЕРЫЙ</translation>
    </message>
    <message>
        <source>SLATEGRAY</source>
        <translation>АСПИДНО-СЕРЫЙ</translation>
    </message>
    <message>
        <source>SNOW</source>
        <translation>СНЕЖНЫЙ</translation>
    </message>
    <message>
        <source>SPRINGGREEN</source>
        <translation>ВЕСЕННИЙ ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>STEELBLUE</source>
        <translation>СТАЛЬНОЙ СИНИЙ</translation>
    </message>
    <message>
        <source>TAN</source>
        <translation>ЖЁЛТО-КОРИЧНЕВЫЙ</translation>
    </message>
    <message>
        <source>TEAL</source>
        <translation>СИНЕ-ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>THISTLE</source>
        <translation>ЧЕРТОПОЛОХ</translation>
    </message>
    <message>
        <source>TOMATO</source>
        <translation>ТОМАТНЫЙ</translation>
    </message>
    <message>
        <source>TURQUOISE</source>
        <translation>БИРЮЗОВЫЙ</translation>
    </message>
    <message>
        <source>VIOLET</source>
        <translation>ФИАЛКОВЫЙ</translation>
    </message>
    <message>
        <source>VIOLETRED</source>
        <translation>КРАСНО-ФИОЛЕТОВЫЙ</translation>
    </message>
    <message>
        <source>WHEAT</source>
        <translation>ПШЕНИЧНЫЙ</translation>
    </message>
    <message>
        <source>WHITE</source>
        <translation>БЕЛЫЙ</translation>
    </message>
    <message>
        <source>WHITESMOKE</source>
        <translation>БЕЛЫЙ ДЫМ</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>ЖЁЛТЫЙ</translation>
    </message>
    <message>
        <source>YELLOWGREEN</source>
        <translation>ЖЕЛТО-ЗЕЛЁНЫЙ</translation>
    </message>
    <message>
        <source>ZARNOBLUE</source>
        <translation>СИНИЙ ЗАРНО</translation>
    </message>
    <message>
        <source>ZARNOGRAY</source>
        <translation>СЕРЫЙ ЗАРНО</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Показать всё</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Показать только</translation>
    </message>
</context>
<context>
    <name>DisplayModel</name>
    <message>
        <source>Display Mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Elemental</source>
        <translation>По элементам</translation>
    </message>
    <message>
        <source>Flat Shaded</source>
        <translation>Плоская заливка</translation>
    </message>
    <message>
        <source>Hollow Mesh</source>
        <translation>Полая сетка</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Mesh Edges</source>
        <translation>Рёбра сетки</translation>
    </message>
    <message>
        <source>Mesh Shrinked</source>
        <translation>Сжатая сетка</translation>
    </message>
    <message>
        <source>Nodal</source>
        <translation>По узлам</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Shaded with Edges</source>
        <translation>Заливка с рёбрами</translation>
    </message>
    <message>
        <source>Smoothly Shaded</source>
        <translation>Гладкая заливка</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Текстура</translation>
    </message>
    <message>
        <source>Texture [N/A]</source>
        <translation>Текстура [недоступна]</translation>
    </message>
    <message>
        <source>Texture map</source>
        <translation>Текстурная карта</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Каркас</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Camera path (*.anim)</source>
        <translation>Путь камеры (*.anim)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg *.jps)</source>
        <translation>Изображение JPEG (*.jpg *.jpeg *.jps)</translation>
    </message>
    <message>
        <source>Message log (*.log)</source>
        <translation>Журнал сообщений (*.log)</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>PNG image (*.png *.pns)</source>
        <translation>Изображение PNG (*.png *.pns)</translation>
    </message>
    <message>
        <source>Save camera path</source>
        <translation>Сохранить путь камеры</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Сохранить журнал</translation>
    </message>
    <message>
        <source>Save screenshot</source>
        <translation>Сохранить снимок экрана</translation>
    </message>
</context>
<context>
    <name>FileFormatModel</name>
    <message>
        <source>3DS</source>
        <translation>3DS</translation>
    </message>
    <message>
        <source>3MF</source>
        <translation>3MF</translation>
    </message>
    <message>
        <source>AC3D</source>
        <translation>AC3D</translation>
    </message>
    <message>
        <source>ACIS</source>
        <translation>ACIS</translation>
    </message>
    <message>
        <source>ASE</source>
        <translation>ASE</translation>
    </message>
    <message>
        <source>Additive Manufacturing File Format</source>
        <translation>Формат файлов аддитивного производства</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Журнал приложения</translation>
    </message>
    <message>
        <source>BinACIS</source>
        <translation>BinACIS</translation>
    </message>
    <message>
        <source>Blender file</source>
        <translation>Файл Blender</translation>
    </message>
    <message>
        <source>COLLADA</source>
        <translation>COLLADA</translation>
    </message>
    <message>
        <source>Drawing Exchange Format</source>
        <translation>Формат обмена чертежами</translation>
    </message>
    <message>
        <source>FBX</source>
        <translation>FBX</translation>
    </message>
    <message>
        <source>GL Transmission Format</source>
        <translation>GL Transmission Format</translation>
    </message>
    <message>
        <source>GL Transmission Format (Binary)</source>
        <translation>GL Transmission Format (двоичный)</translation>
    </message>
    <message>
        <source>Gmsh mesh File</source>
        <translation>Файл сетки Gmsh</translation>
    </message>
    <message>
        <source>IFC</source>
        <translation>IFC</translation>
    </message>
    <message>
        <source>Initial Graphics Exchange Specification</source>
        <translation>Initial Graphics Exchange Specification</translation>
    </message>
    <message>
        <source>JT</source>
        <translation>JT</translation>
    </message>
    <message>
        <source>Object File Format</source>
        <translation>Object File Format</translation>
    </message>
    <message>
        <source>PTS Point Cloud data</source>
        <translation>Облако точек PTS</translation>
    </message>
    <message>
        <source>Parasolid XT File</source>
        <translation>Файл Parasolid XT</translation>
    </message>
    <message>
        <source>Polygon File Format</source>
        <translation>Polygon File Format</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>Quorvane Boundary Representation</source>
        <translation>Граничное представление Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Data eXchange Binary Format</source>
        <translation>Двоичный формат обмена данными Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Data eXchange XML Format</source>
        <translation>Формат XML обмена данными Quorvane</translation>
    </message>
    <message>
        <source>Rhino</source>
        <translation>Rhino</translation>
    </message>
    <message>
        <source>STandard for Exchange of Product model data</source>
        <translation>STandard for Exchange of Product model data</translation>
    </message>
    <message>
        <source>STereo Lithography Format</source>
        <translation>Формат стереолитографии</translation>
    </message>
    <message>
        <source>VRML (Virtual Reality Modeling Language)</source>
        <translation>VRML (Virtual Reality Modeling Language)</translation>
    </message>
    <message>
        <source>Wavefront Object</source>
        <translation>Объект Wavefront</translation>
    </message>
    <message>
        <source>X3D</source>
        <translation>X3D</translation>
    </message>
</context>
<context>
    <name>FilePanel</name>
    <message>
        <source>Add to the favourites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>All supported formats</source>
        <translation>Все поддерживаемые форматы</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Formats listed</source>
        <translation>Показываемые форматы</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Remove from the favourites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
</context>
<context>
    <name>LangController</name>
    <message>
        <source>Can't load translation file %1</source>
        <translation>Не удаётся загрузить файл перевода %1</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;Display mode</source>
        <translation>&amp;Режим отображения</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Ф&amp;айл</translation>
    </message>
    <message>
        <source>&amp;Fit all</source>
        <translation>&amp;Показать всё</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Сообщения</translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation>&amp;Навигация</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;What's new</source>
        <translation>&amp;Что нового</translation>
    </message>
    <message>
        <source>A&amp;bout Zelvora</source>
        <translation>&amp;О программе Zelvora</translation>
    </message>
    <message>
        <source>A&amp;dd to the model...</source>
        <translation>&amp;Добавить в модель...</translation>
    </message>
    <message>
        <source>Clipping bar</source>
        <translation>Панель сечения</translation>
    </message>
    <message>
        <source>File &amp;panel</source>
        <translation>&amp;Панель файлов</translation>
    </message>
    <message>
        <source>First-person flight</source>
        <translation>Полёт от первого лица</translation>
    </message>
    <message>
        <source>First-person walk</source>
        <translation>Ходьба от первого лица</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Model &amp;tree</source>
        <translation>&amp;Дерево модели</translation>
    </message>
    <message>
        <source>Open &amp;folder...</source>
        <translation>Открыть &amp;папку...</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Орбита</translation>
    </message>
    <message>
        <source>Orthographic / perspective</source>
        <translation>Ортографическая / перспективная</translation>
    </message>
    <message>
        <source>PMI bar</source>
        <translation>Панель PMI</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Сохранить журнал...</translation>
    </message>
    <message>
        <source>Save screenshot...</source>
        <translation>Сохранить снимок экрана...</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Show only the selection</source>
        <translation>Показать только выделенное</translation>
    </message>
    <message>
        <source>Show or hide the selection</source>
        <translation>Показать или скрыть выделенное</translation>
    </message>
    <message>
        <source>View settings bar</source>
        <translation>Панель настроек вида</translation>
    </message>
    <message>
        <source>Viewer statistics</source>
        <translation>Статистика просмотра</translation>
    </message>
    <message>
        <source>Wireframe / shaded</source>
        <translation>Каркас / заливка</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Axo</source>
        <translation>Аксон.</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Выделить область</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Каркас</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>ModelTree</name>
    <message>
        <source>No model</source>
        <translation>Нет модели</translation>
    </message>
</context>
<context>
    <name>OptionListModelGeneral</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>Accelerate rotation (Orbit view), %</source>
        <translation>Ускорение вращения (орбита), %</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активная</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенный</translation>
    </message>
    <message>
        <source>Alternate rotation mode on right mouse click</source>
        <translation>Альтернативное вращение правой кнопкой мыши</translation>
    </message>
    <message>
        <source>Animated transaction duration, ms</source>
        <translation>Длительность анимации, мс</translation>
    </message>
    <message>
        <source>As background</source>
        <translation>Как фон</translation>
    </message>
    <message>
        <source>As display mode</source>
        <translation>Как режим отображения</translation>
    </message>
    <message>
        <source>Assembly name format</source>
        <translation>Формат имён сборки</translation>
    </message>
    <message>
        <source>Auto-sync with assembly tree</source>
        <translation>Синхронизация с деревом сборки</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Brief</source>
        <translation>Кратко</translation>
    </message>
    <message>
        <source>CPU (rendering thread)</source>
        <translation>ЦП (поток отрисовки)</translation>
    </message>
    <message>
        <source>Camera at</source>
        <translation>Камера на</translation>
    </message>
    <message>
        <source>Collapse assembly bar</source>
        <translation>Свернуть панель сборки</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полностью</translation>
    </message>
    <message>
        <source>Debugging Visualization</source>
        <translation>Отладочная визуализация</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Dynamic selection highlight</source>
        <translation>Динамическая подсветка</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Enable for 2+</source>
        <translation>Включить для 2+</translation>
    </message>
    <message>
        <source>Enable z-rotation</source>
        <translation>Вращение вокруг z</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Environment lighting</source>
        <translation>Освещение окружения</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Расширенно</translation>
    </message>
    <message>
        <source>Frame time</source>
        <translation>Время кадра</translation>
    </message>
    <message>
        <source>Frame time chart</source>
        <translation>График времени кадра</translation>
    </message>
    <message>
        <source>Frame time chart target FPS</source>
        <translation>Целевая частота графика времени кадра, кадр/с</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>GPU memory usage</source>
        <translation>Память видеокарты</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>Highlighting of detected parts</source>
        <translation>Подсветка обнаруженных деталей</translation>
    </message>
    <message>
        <source>Highlighting of selected parts</source>
        <translation>Подсветка выбранных деталей</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Экземпляр</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Взаимодействие</translation>
    </message>
    <message>
        <source>Invert tilt (pitch)</source>
        <translation>Инвертировать наклон (тангаж)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Max frame time</source>
        <translation>Максимальное время кадра</translation>
    </message>
    <message>
        <source>Mount root in open-save dialogs</source>
        <translation>Корень в диалогах открытия и сохранения</translation>
    </message>
    <message>
        <source>Mouse input sensitivity (First Person), %</source>
        <translation>Чувствительность мыши (от первого лица), %</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Performance counters</source>
        <translation>Счётчики производительности</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Выбранная точка</translation>
    </message>
    <message>
        <source>Picked center</source>
        <translation>Выбранный центр</translation>
    </message>
    <message>
        <source>Picking presentations within 3D viewer</source>
        <translation>Выбор объектов в 3D-виде</translation>
    </message>
    <message>
        <source>Pop-up highlighting of detected parts</source>
        <translation>Всплывающая подсказка над деталями</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>Rendered layers</source>
        <translation>Отрисованные слои</translation>
    </message>
    <message>
        <source>Rendered points</source>
        <translation>Отрисованные точки</translation>
    </message>
    <message>
        <source>Rendered primitive arrays</source>
        <translation>Отрисованные массивы примитивов</translation>
    </message>
    <message>
        <source>Rendered primitive groups</source>
        <translation>Отрисованные группы примитивов</translation>
    </message>
    <message>
        <source>Rendered structures</source>
        <translation>Отрисованные структуры</translation>
    </message>
    <message>
        <source>Rendered triangles</source>
        <translation>Отрисованные треугольники</translation>
    </message>
    <message>
        <source>Rotate around point</source>
        <translation>Вращение вокруг точки</translation>
    </message>
    <message>
        <source>Scene center</source>
        <translation>Центр сцены</translation>
    </message>
    <message>
        <source>Show assembly tree</source>
        <translation>Показывать дерево сборки</translation>
    </message>
    <message>
        <source>Show display mode tree</source>
        <translation>Показывать дерево режимов отображения</translation>
    </message>
    <message>
        <source>Show file name</source>
        <translation>Показывать имя файла</translation>
    </message>
    <message>
        <source>Show ground quad</source>
        <translation>Показывать плоскость земли</translation>
    </message>
    <message>
        <source>Show message panel</source>
        <translation>Показывать панель сообщений</translation>
    </message>
    <message>
        <source>Show name of an object under mouse cursor</source>
        <translation>Показывать имя объекта под курсором</translation>
    </message>
    <message>
        <source>Show performance counters</source>
        <translation>Показывать счётчики производительности</translation>
    </message>
    <message>
        <source>Show rotation center point</source>
        <translation>Показывать центр вращения</translation>
    </message>
    <message>
        <source>Show trihedron</source>
        <translation>Показывать трёхгранник</translation>
    </message>
    <message>
        <source>SkyBox</source>
        <translation>Небесный куб</translation>
    </message>
    <message>
        <source>SkyBox image</source>
        <translation>Изображение неба</translation>
    </message>
    <message>
        <source>Transparent toolbars</source>
        <translation>Прозрачные панели инструментов</translation>
    </message>
    <message>
        <source>Trihedron</source>
        <translation>Трёхгранник</translation>
    </message>
    <message>
        <source>Turntable rotation mode (lock Z-up)</source>
        <translation>Вращение как на поворотном столе (Z вверх)</translation>
    </message>
    <message>
        <source>Verbose output (log extra messages)</source>
        <translation>Подробный журнал (дополнительные сообщения)</translation>
    </message>
    <message>
        <source>View Cube</source>
        <translation>Куб вида</translation>
    </message>
    <message>
        <source>Viewer background</source>
        <translation>Фон вида</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Каркас</translation>
    </message>
    <message>
        <source>[Advanced] Compute selection BVH trees in background thread</source>
        <translation>[Дополнительно] Строить BVH-деревья выбора в фоновом потоке</translation>
    </message>
    <message>
        <source>[Advanced] Continuous rendering without immediate buffer caching</source>
        <translation>[Дополнительно] Непрерывная отрисовка без кэширования буфера</translation>
    </message>
    <message>
        <source>[Advanced] Create debug OpenGL context</source>
        <translation>[Дополнительно] Создавать отладочный контекст OpenGL</translation>
    </message>
    <message>
        <source>[Advanced] Dump GLSL program source code</source>
        <translation>[Дополнительно] Сохранять исходный код программ GLSL</translation>
    </message>
    <message>
        <source>[Advanced] Enable debug visualizers for Dynamics</source>
        <translation>[Дополнительно] Отладочная визуализация динамики</translation>
    </message>
    <message>
        <source>[Advanced] GLSL warnings log</source>
        <translation>[Дополнительно] Журнал предупреждений GLSL</translation>
    </message>
    <message>
        <source>[Advanced] Show diagnostic info within dynamic highlighting</source>
        <translation>[Дополнительно] Диагностика в динамической подсветке</translation>
    </message>
    <message>
        <source>[Advanced] Show walk stick</source>
        <translation>[Дополнительно] Показывать посох ходьбы</translation>
    </message>
    <message>
        <source>[Advanced] Use deprecated OpenGL Fixed-Function-Pipeline</source>
        <translation>[Дополнительно] Использовать устаревший фиксированный конвейер OpenGL</translation>
    </message>
</context>
<context>
    <name>OptionListModelImportExport</name>
    <message>
        <source>+Yup</source>
        <translation>+Yup</translation>
    </message>
    <message>
        <source>+Zup (Velk)</source>
        <translation>+Zup (Velk)</translation>
    </message>
    <message>
        <source>20°</source>
        <translation>20°</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>60°</source>
        <translation>60°</translation>
    </message>
    <message>
        <source>8.1</source>
        <translation>8.1</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>AP203</source>
        <translation>AP203</translation>
    </message>
    <message>
        <source>AP214CD</source>
        <translation>AP214CD</translation>
    </message>
    <message>
        <source>AP214DIS</source>
        <translation>AP214DIS</translation>
    </message>
    <message>
        <source>AP214IS</source>
        <translation>AP214IS</translation>
    </message>
    <message>
        <source>AP242DIS</source>
        <translation>AP242DIS</translation>
    </message>
    <message>
        <source>Advanced BRep</source>
        <translation>Расширенное BRep</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Allow C0</source>
        <translation>Разрешить C0</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Anonymous blocks mode</source>
        <translation>Анонимные блоки</translation>
    </message>
    <message>
        <source>Any angle</source>
        <translation>Любой угол</translation>
    </message>
    <message>
        <source>Assembly</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>BRep</source>
        <translation>BRep</translation>
    </message>
    <message>
        <source>BRep from Primitive Sets</source>
        <translation>BRep из наборов примитивов</translation>
    </message>
    <message>
        <source>BRep mode</source>
        <translation>Режим BRep</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Наилучшее</translation>
    </message>
    <message>
        <source>BinXCAF Export</source>
        <translation>Экспорт BinXCAF</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичный</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Компактный</translation>
    </message>
    <message>
        <source>Constant Level of Detail</source>
        <translation>Постоянный уровень детализации</translation>
    </message>
    <message>
        <source>Coordinate system mapping</source>
        <translation>Преобразование системы координат</translation>
    </message>
    <message>
        <source>Curve continuity</source>
        <translation>Непрерывность кривых</translation>
    </message>
    <message>
        <source>DXF Export</source>
        <translation>Экспорт DXF</translation>
    </message>
    <message>
        <source>DXF Import</source>
        <translation>Импорт DXF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Проектирование</translation>
    </message>
    <message>
        <source>Discard normals</source>
        <translation>Отбросить нормали</translation>
    </message>
    <message>
        <source>Display units</source>
        <translation>Единицы отображения</translation>
    </message>
    <message>
        <source>Distant</source>
        <translation>Удалённый</translation>
    </message>
    <message>
        <source>EBWSR</source>
        <translation>EBWSR</translation>
    </message>
    <message>
        <source>EUC [Korean]</source>
        <translation>EUC [корейский]</translation>
    </message>
    <message>
        <source>Edge representation</source>
        <translation>Представление рёбер</translation>
    </message>
    <message>
        <source>Export UV for elements without texture maps</source>
        <translation>Экспортировать UV элементов без текстур</translation>
    </message>
    <message>
        <source>FBSR</source>
        <translation>FBSR</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Грани</translation>
    </message>
    <message>
        <source>File encoding</source>
        <translation>Кодировка файла</translation>
    </message>
    <message>
        <source>Force 2D curves</source>
        <translation>Только 2D-кривые</translation>
    </message>
    <message>
        <source>Force 3D curves</source>
        <translation>Только 3D-кривые</translation>
    </message>
    <message>
        <source>Force C2 for splines</source>
        <translation>Принудительно C2 для сплайнов</translation>
    </message>
    <message>
        <source>GB2312 [Chinese]</source>
        <translation>GB2312 [китайский]</translation>
    </message>
    <message>
        <source>GBWSR</source>
        <translation>GBWSR</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Geometrically Bounded Surface</source>
        <translation>Геометрически ограниченная поверхность</translation>
    </message>
    <message>
        <source>Gmsh Export</source>
        <translation>Экспорт Gmsh</translation>
    </message>
    <message>
        <source>Gmsh Import</source>
        <translation>Импорт Gmsh</translation>
    </message>
    <message>
        <source>Hatch entities mode</source>
        <translation>Объекты штриховки</translation>
    </message>
    <message>
        <source>IGES Export</source>
        <translation>Экспорт IGES</translation>
    </message>
    <message>
        <source>IGES Import</source>
        <translation>Импорт IGES</translation>
    </message>
    <message>
        <source>JT Export</source>
        <translation>Экспорт JT</translation>
    </message>
    <message>
        <source>JT Import</source>
        <translation>Импорт JT</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Manifold Surface</source>
        <translation>Многообразная поверхность</translation>
    </message>
    <message>
        <source>Mat4</source>
        <translation>Mat4</translation>
    </message>
    <message>
        <source>Nb. LODs to generate</source>
        <translation>Число создаваемых уровней детализации</translation>
    </message>
    <message>
        <source>No merging</source>
        <translation>Без слияния</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>OBJ Export</source>
        <translation>Экспорт OBJ</translation>
    </message>
    <message>
        <source>OBJ Import</source>
        <translation>Импорт OBJ</translation>
    </message>
    <message>
        <source>OFF Export</source>
        <translation>Экспорт OFF</translation>
    </message>
    <message>
        <source>OFF Import</source>
        <translation>Импорт OFF</translation>
    </message>
    <message>
        <source>Only visible</source>
        <translation>Только видимые</translation>
    </message>
    <message>
        <source>PLY Export</source>
        <translation>Экспорт PLY</translation>
    </message>
    <message>
        <source>PLY Import</source>
        <translation>Импорт PLY</translation>
    </message>
    <message>
        <source>Ply export mode</source>
        <translation>Режим экспорта PLY</translation>
    </message>
    <message>
        <source>Prefer 2D curves</source>
        <translation>Предпочитать 2D-кривые</translation>
    </message>
    <message>
        <source>Prefer 3D curves</source>
        <translation>Предпочитать 3D-кривые</translation>
    </message>
    <message>
        <source>Prefer C1</source>
        <translation>Предпочитать C1</translation>
    </message>
    <message>
        <source>Preferred representation</source>
        <translation>Предпочтительное представление</translation>
    </message>
    <message>
        <source>Product Definition</source>
        <translation>Определение изделия</translation>
    </message>
    <message>
        <source>Product context</source>
        <translation>Контекст изделия</translation>
    </message>
    <message>
        <source>R12</source>
        <translation>R12</translation>
    </message>
    <message>
        <source>R13</source>
        <translation>R13</translation>
    </message>
    <message>
        <source>R14</source>
        <translation>R14</translation>
    </message>
    <message>
        <source>R2000</source>
        <translation>R2000</translation>
    </message>
    <message>
        <source>Read Shape Aspect entities</source>
        <translation>Читать объекты Shape Aspect</translation>
    </message>
    <message>
        <source>Read Shape Representation Relationships (AP203 hybrid models)</source>
        <translation>Читать Shape Representation Relationships (гибридные модели AP203)</translation>
    </message>
    <message>
        <source>Read assembly as</source>
        <translation>Читать сборку как</translation>
    </message>
    <message>
        <source>Read geometry from</source>
        <translation>Читать геометрию из</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Грубое</translation>
    </message>
    <message>
        <source>STEP Export</source>
        <translation>Экспорт STEP</translation>
    </message>
    <message>
        <source>STEP Import</source>
        <translation>Импорт STEP</translation>
    </message>
    <message>
        <source>STL Export</source>
        <translation>Экспорт STL</translation>
    </message>
    <message>
        <source>STL Import</source>
        <translation>Импорт STL</translation>
    </message>
    <message>
        <source>Schema for output file</source>
        <translation>Схема выходного файла</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Shape Definition Representation</source>
        <translation>Shape Definition Representation</translation>
    </message>
    <message>
        <source>Shift-JIS [Japanese]</source>
        <translation>Shift-JIS [японский]</translation>
    </message>
    <message>
        <source>Smooth angle to merge vertices</source>
        <translation>Угол сглаживания для слияния вершин</translation>
    </message>
    <message>
        <source>Split sub-meshes</source>
        <translation>Разделять подсетки</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>System Locale</source>
        <translation>Системный язык</translation>
    </message>
    <message>
        <source>System units</source>
        <translation>Единицы системы</translation>
    </message>
    <message>
        <source>TRS</source>
        <translation>TRS</translation>
    </message>
    <message>
        <source>Target DXF version</source>
        <translation>Целевая версия DXF</translation>
    </message>
    <message>
        <source>Target JT version</source>
        <translation>Целевая версия JT</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text entities mode</source>
        <translation>Текстовые объекты</translation>
    </message>
    <message>
        <source>Transformation format</source>
        <translation>Формат преобразований</translation>
    </message>
    <message>
        <source>Try deduplicating JT primitives</source>
        <translation>Удалять дубликаты примитивов JT</translation>
    </message>
    <message>
        <source>UTF-8 [UNICODE]</source>
        <translation>UTF-8 [UNICODE]</translation>
    </message>
    <message>
        <source>Undef</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Write XML in Velk 6.7.0 format</source>
        <translation>Записывать XML в формате Velk 6.7.0</translation>
    </message>
    <message>
        <source>Write pcurves</source>
        <translation>Записывать параметрические кривые</translation>
    </message>
    <message>
        <source>Write solids as embedded ACIS bodies</source>
        <translation>Записывать тела как встроенные тела ACIS</translation>
    </message>
    <message>
        <source>Write triangulation into XBF document</source>
        <translation>Записывать триангуляцию в документ XBF</translation>
    </message>
    <message>
        <source>XmlXCAF Export</source>
        <translation>Экспорт XmlXCAF</translation>
    </message>
    <message>
        <source>glTF Export</source>
        <translation>Экспорт glTF</translation>
    </message>
</context>
<context>
    <name>OptionListModelVisualization</name>
    <message>
        <source>0.001</source>
        <translation>0,001</translation>
    </message>
    <message>
        <source>0.01</source>
        <translation>0,01</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1,0</translation>
    </message>
    <message>
        <source>10.0</source>
        <translation>10,0</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>100.0</source>
        <translation>100,0</translation>
    </message>
    <message>
        <source>128x128</source>
        <translation>128×128</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>16x16</source>
        <translation>16×16</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>32x32</source>
        <translation>32×32</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4×4</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>64x64</source>
        <translation>64×64</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>8x8</source>
        <translation>8×8</translation>
    </message>
    <message>
        <source>AABB</source>
        <translation>AABB</translation>
    </message>
    <message>
        <source>Adaptive RayTracing anti-aliasing</source>
        <translation>Адаптивное сглаживание трассировки лучей</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>Ambient light intensity, %</source>
        <translation>Интенсивность рассеянного света, %</translation>
    </message>
    <message>
        <source>Anaglyph Green-Magenta</source>
        <translation>Анаглиф зелёный-пурпурный</translation>
    </message>
    <message>
        <source>Anaglyph Red-Cyan</source>
        <translation>Анаглиф красный-голубой</translation>
    </message>
    <message>
        <source>Anaglyph Yellow-Blue</source>
        <translation>Анаглиф жёлтый-синий</translation>
    </message>
    <message>
        <source>Anisotropic filtering level of the texture</source>
        <translation>Уровень анизотропной фильтрации текстур</translation>
    </message>
    <message>
        <source>Anti-aliasing method</source>
        <translation>Метод сглаживания</translation>
    </message>
    <message>
        <source>Arrow length</source>
        <translation>Длина стрелок</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>BRep triangulation</source>
        <translation>Триангуляция BRep</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Наилучшее</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Латунь</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Бронза</translation>
    </message>
    <message>
        <source>C0</source>
        <translation>C0</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Уголь</translation>
    </message>
    <message>
        <source>ChessBoard</source>
        <translation>Шахматная доска</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Хром</translation>
    </message>
    <message>
        <source>Clipping planes</source>
        <translation>Плоскости отсечения</translation>
    </message>
    <message>
        <source>Column-interlaced</source>
        <translation>Чередование столбцов</translation>
    </message>
    <message>
        <source>Convex Hull</source>
        <translation>Выпуклая оболочка</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <source>Default material</source>
        <translation>Материал по умолчанию</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Алмаз</translation>
    </message>
    <message>
        <source>Directional light intensity, %</source>
        <translation>Интенсивность направленного света, %</translation>
    </message>
    <message>
        <source>Directional light smooth angle, degrees</source>
        <translation>Угол смягчения направленного света, градусы</translation>
    </message>
    <message>
        <source>Directional light θ, degrees</source>
        <translation>Направленный свет θ, градусы</translation>
    </message>
    <message>
        <source>Directional light φ, degrees</source>
        <translation>Направленный свет φ, градусы</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Distinguish backside of faces</source>
        <translation>Различать обратную сторону граней</translation>
    </message>
    <message>
        <source>Draw border</source>
        <translation>Рисовать контур</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Enable capping</source>
        <translation>Заливка сечений</translation>
    </message>
    <message>
        <source>Enable hatch texture on capping</source>
        <translation>Штриховка на сечениях</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Enhanced precision on large models</source>
        <translation>Повышенная точность на больших моделях</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Field of view (degrees)</source>
        <translation>Поле зрения (градусы)</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Полёт</translation>
    </message>
    <message>
        <source>Free nodes marker</source>
        <translation>Маркер свободных узлов</translation>
    </message>
    <message>
        <source>Free nodes size</source>
        <translation>Размер свободных узлов</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Заморожено</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Glass (Dark Green)</source>
        <translation>Стекло (тёмно-зелёное)</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Head light</source>
        <translation>Свет от камеры</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Ionized</source>
        <translation>Ионизированный</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Нефрит</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Освещение</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>MSAA 2x</source>
        <translation>MSAA 2x</translation>
    </message>
    <message>
        <source>MSAA 4x</source>
        <translation>MSAA 4x</translation>
    </message>
    <message>
        <source>MSAA 8x</source>
        <translation>MSAA 8x</translation>
    </message>
    <message>
        <source>Make clipping plane visible</source>
        <translation>Показывать плоскость отсечения</translation>
    </message>
    <message>
        <source>Map isolines onto triangulation</source>
        <translation>Проецировать изолинии на триангуляцию</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Mesh edges width</source>
        <translation>Толщина рёбер сетки</translation>
    </message>
    <message>
        <source>Mesh shrinking width</source>
        <translation>Сжатие сетки</translation>
    </message>
    <message>
        <source>Metalized</source>
        <translation>Металлизированный</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Minimal edge size</source>
        <translation>Минимальный размер ребра</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Смешанный</translation>
    </message>
    <message>
        <source>Navigation mode</source>
        <translation>Режим навигации</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничения</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>OBB</source>
        <translation>OBB</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation>Обсидиан</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Орбита</translation>
    </message>
    <message>
        <source>Order-independent transparency</source>
        <translation>Прозрачность, не зависящая от порядка</translation>
    </message>
    <message>
        <source>Over/Under</source>
        <translation>Сверху/снизу</translation>
    </message>
    <message>
        <source>PBR Directional light intensity</source>
        <translation>Интенсивность направленного света PBR</translation>
    </message>
    <message>
        <source>PBR shading</source>
        <translation>Затенение PBR</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Path-Tracing</source>
        <translation>Трассировка путей</translation>
    </message>
    <message>
        <source>Path-tracing Adaptive Screen Sampling tile size</source>
        <translation>Трассировка путей: размер плитки адаптивной выборки</translation>
    </message>
    <message>
        <source>Path-tracing Adaptive Screen Sampling tiles</source>
        <translation>Трассировка путей: плитки адаптивной выборки</translation>
    </message>
    <message>
        <source>Path-tracing adaptive screen sampling</source>
        <translation>Трассировка путей: адаптивная выборка экрана</translation>
    </message>
    <message>
        <source>Path-tracing atomic adaptive screen sampling</source>
        <translation>Трассировка путей: атомарная адаптивная выборка</translation>
    </message>
    <message>
        <source>Path-tracing iterations (Max)</source>
        <translation>Трассировка путей: итерации (макс.)</translation>
    </message>
    <message>
        <source>Path-tracing iterations (Min)</source>
        <translation>Трассировка путей: итерации (мин.)</translation>
    </message>
    <message>
        <source>Path-tracing limit iterations</source>
        <translation>Трассировка путей: ограничить итерации</translation>
    </message>
    <message>
        <source>Path-tracing two-sided BSDF</source>
        <translation>Трассировка путей: двусторонняя BSDF</translation>
    </message>
    <message>
        <source>Perspective mode</source>
        <translation>Перспективный режим</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Олово</translation>
    </message>
    <message>
        <source>Plaster</source>
        <translation>Гипс</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Пластик</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Ray-Tracing</source>
        <translation>Трассировка лучей</translation>
    </message>
    <message>
        <source>Ray-tracing rendering</source>
        <translation>Отрисовка трассировкой лучей</translation>
    </message>
    <message>
        <source>Raytracing depth</source>
        <translation>Глубина трассировки лучей</translation>
    </message>
    <message>
        <source>Raytracing render</source>
        <translation>Трассировка лучей</translation>
    </message>
    <message>
        <source>Rendering resolution</source>
        <translation>Разрешение отрисовки</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Грубое</translation>
    </message>
    <message>
        <source>Row-interlaced</source>
        <translation>Чередование строк</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Сатин</translation>
    </message>
    <message>
        <source>Scalable text</source>
        <translation>Масштабируемый текст</translation>
    </message>
    <message>
        <source>Shadows rendering</source>
        <translation>Отрисовка теней</translation>
    </message>
    <message>
        <source>Shape Meshing Quality</source>
        <translation>Качество сетки форм</translation>
    </message>
    <message>
        <source>Shiny_plastified</source>
        <translation>Глянцевый пластик</translation>
    </message>
    <message>
        <source>Show dimensions</source>
        <translation>Показывать размеры</translation>
    </message>
    <message>
        <source>Show interactive notes</source>
        <translation>Показывать интерактивные заметки</translation>
    </message>
    <message>
        <source>Show sections</source>
        <translation>Показывать сечения</translation>
    </message>
    <message>
        <source>Show tags</source>
        <translation>Показывать метки</translation>
    </message>
    <message>
        <source>Show tessellated dimensions</source>
        <translation>Показывать тесселированные размеры</translation>
    </message>
    <message>
        <source>Show tolerances</source>
        <translation>Показывать допуски</translation>
    </message>
    <message>
        <source>Shutter glasses</source>
        <translation>Затворные очки</translation>
    </message>
    <message>
        <source>Side-by-side</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>Specular reflections</source>
        <translation>Зеркальные отражения</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Сталь</translation>
    </message>
    <message>
        <source>Stereo output mode</source>
        <translation>Режим стереовывода</translation>
    </message>
    <message>
        <source>Stereoscopic camera, IOD [%]</source>
        <translation>Стереокамера, межглазное расстояние [%]</translation>
    </message>
    <message>
        <source>Stereoscopic camera, ZFocus</source>
        <translation>Стереокамера, фокусное расстояние</translation>
    </message>
    <message>
        <source>Stereoscopic output</source>
        <translation>Стереоскопический вывод</translation>
    </message>
    <message>
        <source>Stereoscopic output, reverse Left/Right</source>
        <translation>Стереоскопический вывод, поменять левый и правый</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Камень</translation>
    </message>
    <message>
        <source>Text height</source>
        <translation>Высота текста</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Upper edge continuity class for face boundaries</source>
        <translation>Верхний класс непрерывности на границах граней</translation>
    </message>
    <message>
        <source>Use default material for capping plane</source>
        <translation>Материал по умолчанию для заливки сечений</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Очень высокое</translation>
    </message>
    <message>
        <source>Very Rough</source>
        <translation>Очень грубое</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Ходьба</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Weight OIT Depth Factor</source>
        <translation>Коэффициент глубины взвешенной прозрачности</translation>
    </message>
    <message>
        <source>[Advanced] Check the deviation of triangulation and interior of the Face</source>
        <translation>[Дополнительно] Проверять отклонение триангуляции внутри грани</translation>
    </message>
    <message>
        <source>[Advanced] Collision shape for static bodies</source>
        <translation>[Дополнительно] Форма столкновений для статических тел</translation>
    </message>
    <message>
        <source>[Advanced] Culling distance, %</source>
        <translation>[Дополнительно] Расстояние отсечения, %</translation>
    </message>
    <message>
        <source>[Advanced] Culling size, px</source>
        <translation>[Дополнительно] Размер отсечения, пикс.</translation>
    </message>
    <message>
        <source>[Advanced] Depth pre-pass</source>
        <translation>[Дополнительно] Предварительный проход глубины</translation>
    </message>
    <message>
        <source>[Advanced] Disallow using Flat shading GLSL program</source>
        <translation>[Дополнительно] Запретить программу GLSL плоской заливки</translation>
    </message>
    <message>
        <source>[Advanced] Disallow using Mesh Edges GLSL program</source>
        <translation>[Дополнительно] Запретить программу GLSL рёбер сетки</translation>
    </message>
    <message>
        <source>[Advanced] First person height, cm</source>
        <translation>[Дополнительно] Рост от первого лица, см</translation>
    </message>
    <message>
        <source>[Advanced] First person step height, cm</source>
        <translation>[Дополнительно] Высота шага от первого лица, см</translation>
    </message>
    <message>
        <source>[Advanced] First person width (diameter), cm</source>
        <translation>[Дополнительно] Ширина от первого лица (диаметр), см</translation>
    </message>
    <message>
        <source>[Advanced] Follow moved object</source>
        <translation>[Дополнительно] Следовать за перемещаемым объектом</translation>
    </message>
    <message>
        <source>[Advanced] Force blending for RGBA textures</source>
        <translation>[Дополнительно] Принудительное смешивание текстур RGBA</translation>
    </message>
    <message>
        <source>[Advanced] Frustum culling</source>
        <translation>[Дополнительно] Отсечение по пирамиде видимости</translation>
    </message>
    <message>
        <source>[Advanced] Lock camera way to moved object direction</source>
        <translation>[Дополнительно] Привязать камеру к направлению перемещаемого объекта</translation>
    </message>
    <message>
        <source>[Advanced] Maximum number of triangles in presentation group</source>
        <translation>[Дополнительно] Максимум треугольников в группе представления</translation>
    </message>
    <message>
        <source>[Advanced] Maximum number of triangles in the part to be grouped</source>
        <translation>[Дополнительно] Максимум треугольников в группируемой детали</translation>
    </message>
    <message>
        <source>[Advanced] Moved object pitch constraint, degrees</source>
        <translation>[Дополнительно] Ограничение тангажа перемещаемого объекта, градусы</translation>
    </message>
    <message>
        <source>[Advanced] Moved object roll constraint, degrees</source>
        <translation>[Дополнительно] Ограничение крена перемещаемого объекта, градусы</translation>
    </message>
    <message>
        <source>[Advanced] Moved object yaw constraint, degrees</source>
        <translation>[Дополнительно] Ограничение рыскания перемещаемого объекта, градусы</translation>
    </message>
    <message>
        <source>[Advanced] Multi-threading</source>
        <translation>[Дополнительно] Многопоточность</translation>
    </message>
    <message>
        <source>[Advanced] Per-vertex shading instead of per-fragment</source>
        <translation>[Дополнительно] Затенение по вершинам вместо фрагментов</translation>
    </message>
    <message>
        <source>[Advanced] Precompute collision bodies during model import</source>
        <translation>[Дополнительно] Заранее строить тела столкновений при импорте</translation>
    </message>
    <message>
        <source>[Advanced] Take into account internal Face vertices</source>
        <translation>[Дополнительно] Учитывать внутренние вершины граней</translation>
    </message>
    <message>
        <source>[Advanced] Use shape tolerance for computing face deflection</source>
        <translation>[Дополнительно] Использовать допуск формы для прогиба граней</translation>
    </message>
    <message>
        <source>[Advanced] VSync</source>
        <translation>[Дополнительно] Вертикальная синхронизация</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Import / export</source>
        <translation>Импорт / экспорт</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Set every option of the page "%1" back to its default value?</source>
        <translation>Вернуть всем параметрам страницы «%1» значения по умолчанию?</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Показать дополнительные параметры</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Визуализация</translation>
    </message>
</context>
<context>
    <name>OrientationMenu</name>
    <message>
        <source>&amp;Orientation</source>
        <translation>&amp;Ориентация</translation>
    </message>
    <message>
        <source>Axonometric, left</source>
        <translation>Аксонометрия, слева</translation>
    </message>
    <message>
        <source>Axonometric, right</source>
        <translation>Аксонометрия, справа</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Roll 90° clockwise</source>
        <translation>Повернуть на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>Roll 90° counter-clockwise</source>
        <translation>Повернуть на 90° против часовой стрелки</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
</context>
<context>
    <name>OverflowBar</name>
    <message>
        <source>Flight</source>
        <translation>Полёт</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Орбита</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Ходьба</translation>
    </message>
</context>
<context>
    <name>PmiBar</name>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>PMI</source>
        <translation>PMI</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Сечения</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Tessellated</source>
        <translation>Тесселированные</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Допуски</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>Computed properties</source>
        <translation>Вычисленные свойства</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Вычисление...</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Размещение</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>No file properties</source>
        <translation>Нет свойств файла</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Величины</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Validation properties</source>
        <translation>Свойства проверки</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>GiB</source>
        <translation>ГиБ</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>КиБ</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>МиБ</translation>
    </message>
    <message>
        <source>b</source>
        <translation>Б</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Viewer statistics</source>
        <translation>Статистика просмотра</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Нет открытого файла</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Advanced section</source>
        <translation>Расширенное сечение</translation>
    </message>
    <message>
        <source>Material editor</source>
        <translation>Редактор материалов</translation>
    </message>
    <message>
        <source>Measure angle</source>
        <translation>Измерить угол</translation>
    </message>
    <message>
        <source>Measure distance</source>
        <translation>Измерить расстояние</translation>
    </message>
    <message>
        <source>Measure radius</source>
        <translation>Измерить радиус</translation>
    </message>
    <message>
        <source>Mesh decimation</source>
        <translation>Прореживание сетки</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Object dynamics</source>
        <translation>Динамика объектов</translation>
    </message>
    <message>
        <source>Shape properties</source>
        <translation>Свойства формы</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
</context>
<context>
    <name>UNCListModel</name>
    <message>
        <source>Add new host...</source>
        <translation>Добавить узел...</translation>
    </message>
    <message>
        <source>b</source>
        <translation>Б</translation>
    </message>
</context>
<context>
    <name>UnitsTools</name>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>см</translation>
    </message>
    <message>
        <source>FT</source>
        <translation>фут</translation>
    </message>
    <message>
        <source>INCH</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>км</translation>
    </message>
    <message>
        <source>M</source>
        <translation>м</translation>
    </message>
    <message>
        <source>MI</source>
        <translation>миля</translation>
    </message>
    <message>
        <source>MIL</source>
        <translation>мил</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>UIN</source>
        <translation>мкдюйм</translation>
    </message>
    <message>
        <source>UM</source>
        <translation>мкм</translation>
    </message>
</context>
<context>
    <name>Zelvora</name>
    <message>
        <source>Advanced options have been revealed.
Use at your own risk!</source>
        <translation>Дополнительные параметры открыты.
Используйте их на свой страх и риск!</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>СЗАДИ</translation>
    </message>
    <message>
        <source>BOTTOM</source>
        <translation>СНИЗУ</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>СПЕРЕДИ</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>СЛЕВА</translation>
    </message>
    <message>
        <source>Press 'Back' or 'Escape' to exit from First Person mode</source>
        <translation>Нажмите 'Назад' или 'Escape', чтобы выйти из режима от первого лица</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>СПРАВА</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>СВЕРХУ</translation>
    </message>
    <message>
        <source>This file has been already opened!</source>
        <translation>Этот файл уже открыт!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot open the file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>The file was read only in part</source>
        <translation>Файл прочитан лишь частично</translation>
    </message>
</context>
</TS>
