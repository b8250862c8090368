<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ColorName</name>
    <message>
        <source>GRAY</source>
        <translation>GRIS</translation>
    </message>
</context>
</TS>
