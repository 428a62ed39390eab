<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Localizable</name>
    <message>
        <source>Textos.k200</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Textos.k201</source>
        <translation>Duración de la regla</translation>
    </message>
    <message>
        <source>Textos.k202</source>
        <translation>Días fértiles</translation>
    </message>
    <message>
        <source>Textos.k203</source>
        <translation>Pre-ovulación</translation>
    </message>
    <message>
        <source>Textos.k204</source>
        <translation>Post-ovulación</translation>
    </message>
    <message>
        <source>Textos.k205</source>
        <translation>Mostrar el aviso al iniciar</translation>
    </message>
    <message>
        <source>Textos.k207</source>
        <translation>Activar los globos de ayuda</translation>
    </message>
    <message>
        <source>Textos.k208</source>
        <translation>Buscar actualización al abrir</translation>
    </message>
    <message>
        <source>Textos.k300</source>
        <translation>Enero     Febrero   Marzo     Abril     Mayo      Junio     Julio     Agosto    SeptiembreOctubre   Noviembre Diciembre</translation>
    </message>
    <message>
        <source>Textos.k301</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Textos.k302</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Textos.k303</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Textos.k304</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Textos.k305</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Textos.k306</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Textos.k307</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Textos.k308</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Textos.k309</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Textos.k310</source>
        <translation>Menstruación</translation>
    </message>
    <message>
        <source>Textos.k311</source>
        <translation>Ovulación</translation>
    </message>
    <message>
        <source>Textos.k312</source>
        <translation>Día fértil</translation>
    </message>
    <message>
        <source>Textos.k313</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Textos.k314</source>
        <translation>Sexo para niño</translation>
    </message>
    <message>
        <source>Textos.k315</source>
        <translation>Sexo para niña</translation>
    </message>
    <message>
        <source>Textos.k316</source>
        <translation>Evitar sexo sin protección</translation>
    </message>
    <message>
        <source>Textos.k317</source>
        <translation>Quiero</translation>
    </message>
    <message>
        <source>Textos.k318</source>
        <translation>Evitar embarazo</translation>
    </message>
    <message>
        <source>Textos.k319</source>
        <translation>Concebir un hijo</translation>
    </message>
    <message>
        <source>Textos.k320</source>
        <translation>Tener un niño</translation>
    </message>
    <message>
        <source>Textos.k321</source>
        <translation>Tener una niña</translation>
    </message>
    <message>
        <source>Textos.k322</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Textos.k323</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Textos.k324</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Textos.k325</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Textos.k326</source>
        <translation>Última menstruación</translation>
    </message>
    <message>
        <source>Textos.k327</source>
        <translation>Duración del ciclo</translation>
    </message>
    <message>
        <source>Textos.k328</source>
        <translation>Duración fase lútea</translation>
    </message>
    <message>
        <source>Textos.k331</source>
        <translation>Los resultados de este programa deben usarse solo como referencia. Como la duración de las fases del ciclo varía en cada mujer, no podemos garantizar ni avalar resultados basados en información no certificada por un especialista. Por favor, consulte siempre a su médico sobre el uso correcto de esta útil herramienta de software.</translation>
    </message>
    <message>
        <source>Textos.k332</source>
        <translation>Mostrar siempre este aviso.</translation>
    </message>
    <message>
        <source>Textos.k333</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Textos.k334</source>
        <translation>¡Inicio rápido!&#13;&#13;  1 - Introduzca la fecha de su última menstruación y verifique los demás datos.&#13;&#13;  2 - Seleccione lo que desea calcular&#13;&#13;  3 - ¡Pulse Calcular!</translation>
    </message>
    <message>
        <source>Textos.k335</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Textos.k500</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Textos.k501</source>
        <translation>¿Qué es Cyclora Calculator?,¿Qué es la fase lútea?,¿Qué es la ovulación?,Contacto y soporte técnico,Licencia,Inicio rápido</translation>
    </message>
    <message>
        <source>Textos.k502</source>
        <translation>Cerrar la ayuda y volver al calendario</translation>
    </message>
    <message>
        <source>Textos.k904</source>
        <translation>Mostrar información sobre este programa</translation>
    </message>
    <message>
        <source>Textos.k908</source>
        <translation>Calcula los días en los que no debe tener relaciones sexuales sin protección para evitar un embarazo.</translation>
    </message>
    <message>
        <source>Textos.k909</source>
        <translation>Calcula los días en los que debe tener relaciones sexuales sin protección para lograr un embarazo.</translation>
    </message>
    <message>
        <source>Textos.k910</source>
        <translation>Calcula los días en los que debe tener relaciones sexuales sin protección para lograr un embarazo con más probabilidades de concebir un niño.</translation>
    </message>
    <message>
        <source>Textos.k911</source>
        <translation>Calcula los días en los que debe tener relaciones sexuales sin protección para lograr un embarazo con más probabilidades de concebir una niña.</translation>
    </message>
    <message>
        <source>Textos.k915</source>
        <translation>Por favor, seleccione el primer día de su último sangrado menstrual.</translation>
    </message>
    <message>
        <source>Textos.kAppAboutBoxDescription</source>
        <translation>La primera calculadora de ovulación&#13;Diseñada para Mac</translation>
    </message>
    <message>
        <source>Textos.kNoOvulationDay</source>
        <translation>Con estas duraciones no hay día de ovulación, así que no se muestra ningún plan. La duración media del ciclo debe ser un número entero de días de 1 a %1, y la duración de la fase lútea un número entero de días, de al menos 1 y menor que el ciclo.</translation>
    </message>
    <message>
        <source>Textos.kSettingsNotSaved</source>
        <translation>No se pudieron guardar sus ajustes en “%1”: %2. Se conserva el archivo de ajustes anterior.</translation>
    </message>
    <message>
        <source>Textos.kSettingsNotSavedNoFile</source>
        <translation>No se pudieron guardar sus ajustes en “%1”: %2.</translation>
    </message>
    <message>
        <source>Textos.kSettingsFileUnread</source>
        <translation>el archivo que hay allí no se pudo leer al iniciar el programa, así que no se reemplaza</translation>
    </message>
    <message>
        <source>Textos.kSettingsNoFolder</source>
        <translation>no hay carpeta de preferencias</translation>
    </message>
    <message>
        <source>Textos.kSettingsValueNotStored</source>
        <translation>contienen un valor que el archivo de ajustes no puede guardar</translation>
    </message>
    <message>
        <source>Textos.kSettingsTooLarge</source>
        <translation>ocuparían %1 bytes, y un archivo de ajustes admite como máximo %2</translation>
    </message>
    <message>
        <source>Textos.kSettingsFolderNotMade</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Textos.kSettingsFolderNameTaken</source>
        <translation>no se puede crear la carpeta %1: algo que no es una carpeta lleva su nombre</translation>
    </message>
    <message>
        <source>Textos.kSettingsNotAFile</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>Textos.kSettingsLinkToNotAFile</source>
        <translation>es un enlace a %1, no a un archivo normal</translation>
    </message>
    <message>
        <source>Textos.kSettingsAFolder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>Textos.kSettingsANamedPipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>Textos.kSettingsASocket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>Textos.kSettingsADevice</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>Textos.kSettingsASpecialFile</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>Textos.kSettingsLinkLoop</source>
        <translation>es un enlace que lleva en círculo, no un archivo normal</translation>
    </message>
    <message>
        <source>Textos.kSettingsLinkToNothing</source>
        <translation>es un enlace que no lleva a nada, no un archivo normal</translation>
    </message>
    <message>
        <source>Textos.kSettingsLinkNotFollowed</source>
        <translation>es un enlace que no se puede seguir (%1)</translation>
    </message>
    <message>
        <source>Textos.kSettingsNewFileNotMade</source>
        <translation>no se puede crear un archivo nuevo en su carpeta: %1</translation>
    </message>
    <message>
        <source>Textos.kSettingsWriteFailed</source>
        <translation>falló la escritura del archivo nuevo: %1</translation>
    </message>
    <message>
        <source>Textos.kSettingsFlushFailed</source>
        <translation>el archivo nuevo no se pudo volcar al disco: %1</translation>
    </message>
    <message>
        <source>Textos.kSettingsCloseFailed</source>
        <translation>falló el cierre del archivo nuevo: %1</translation>
    </message>
    <message>
        <source>Textos.kSettingsReplaceFailed</source>
        <translation>el archivo nuevo no pudo ocupar el lugar del anterior: %1</translation>
    </message>
    <message>
        <source>Textos.kSettingsNotWritten</source>
        <translation>no se pudo escribir el archivo nuevo</translation>
    </message>
</context>
</TS>
