<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GanttBarDrag</name>
    <message>
        <source>Duration %1 calendar days, finishing %2</source>
        <translation>Dauer %1 Kalendertage, Ende %2</translation>
    </message>
    <message>
        <source>Duration %1 working days, finishing %2</source>
        <translation>Dauer %1 Arbeitstage, Ende %2</translation>
    </message>
    <message>
        <source>Can&apos;t start before %1</source>
        <translation>Beginn nicht vor %1</translation>
    </message>
    <message>
        <source>Link %1 to the task that follows it</source>
        <translation>%1 mit dem folgenden Vorgang verknüpfen</translation>
    </message>
    <message>
        <source>%1 finishes before %2 starts</source>
        <translation>%1 endet, bevor %2 beginnt</translation>
    </message>
</context>
<context>
    <name>GanttWindow</name>
    <message>
        <source>Quorvel Pro - Gantt Chart: </source>
        <translation>Quorvel Pro - Gantt-Diagramm: </translation>
    </message>
    <message>
        <source>You may move or re-size this window</source>
        <translation>Sie können dieses Fenster verschieben oder seine Größe ändern</translation>
    </message>
    <message>
        <source>%1 printed pages</source>
        <translation>%1 gedruckte Seiten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Restore all windows to default positions</source>
        <translation>Alle Fenster an ihre Standardplätze zurücksetzen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Chart To Clipboard</source>
        <translation>Diagramm in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Chart to selected printer</source>
        <translation>Diagramm auf dem gewählten Drucker drucken</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>PertWindow</name>
    <message>
        <source>Quorvel Pro - Pert Chart: </source>
        <translation>Quorvel Pro - PERT-Diagramm: </translation>
    </message>
    <message>
        <source>Auto Align Pert Nodes</source>
        <translation>PERT-Knoten automatisch ausrichten</translation>
    </message>
    <message>
        <source>You may change this task name</source>
        <translation>Sie können den Namen dieses Vorgangs ändern</translation>
    </message>
    <message>
        <source>You may change this task duration</source>
        <translation>Sie können die Dauer dieses Vorgangs ändern</translation>
    </message>
    <message>
        <source>Right-Click on a node to add or edit</source>
        <translation>Rechtsklick auf einen Knoten zum Hinzufügen oder Bearbeiten</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Vorgangsname:</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Chart to selected printer</source>
        <translation>Diagramm auf dem gewählten Drucker drucken</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print Pert Chart</source>
        <translation>PERT-Diagramm drucken</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Plan speichern</translation>
    </message>
    <message>
        <source>Copy Whole Pert Diagram to Clipboard as Vector Graphic</source>
        <translation>Ganzes PERT-Diagramm als Vektorgrafik in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Displayed Portion of Pert Diagram to Clipboard as Bitmap Graphic</source>
        <translation>Angezeigten Teil des PERT-Diagramms als Bitmap in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>You are about to move the positions of the boxes.</source>
        <translation>Sie sind dabei, die Kästen zu verschieben.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>app::ui::CalendarCells</name>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
</context>
<context>
    <name>app::ui::ChartWindowFrame</name>
    <message>
        <source>Hide all dependency links</source>
        <translation>Alle Abhängigkeiten ausblenden</translation>
    </message>
    <message>
        <source>Crit and Marg deps</source>
        <translation>Krit. und marg. Abh.</translation>
    </message>
    <message>
        <source>Selected Task deps</source>
        <translation>Abh. des gewählten Vorgangs</translation>
    </message>
    <message>
        <source>Show Float</source>
        <translation>Puffer zeigen</translation>
    </message>
    <message>
        <source>Critical this colr</source>
        <translation>Kritisch in dieser Farbe</translation>
    </message>
    <message>
        <source>Show Row Numbers</source>
        <translation>Zeilennummern zeigen</translation>
    </message>
    <message>
        <source>Auto Position Chart</source>
        <translation>Diagramm automatisch positionieren</translation>
    </message>
    <message>
        <source>Names beside bars</source>
        <translation>Namen neben den Balken</translation>
    </message>
    <message>
        <source>Write each task&apos;s name after its bar, clear of every bar</source>
        <translation>Den Namen jedes Vorgangs hinter seinen Balken schreiben, frei von allen Balken</translation>
    </message>
    <message>
        <source>, Marginal this colr</source>
        <translation>, marginal in dieser Farbe</translation>
    </message>
    <message>
        <source>Time Scale:</source>
        <translation>Zeitmaßstab:</translation>
    </message>
    <message>
        <source>Make Chart Days Narrower</source>
        <translation>Tage im Diagramm schmaler machen</translation>
    </message>
    <message>
        <source>Spread Chart Days Wider</source>
        <translation>Tage im Diagramm breiter machen</translation>
    </message>
    <message>
        <source>All Dependencies</source>
        <translation>Alle Abhängigkeiten</translation>
    </message>
    <message>
        <source>Critical Dependencies</source>
        <translation>Kritische Abhängigkeiten</translation>
    </message>
    <message>
        <source>Selected task deps</source>
        <translation>Abh. des gewählten Vorgangs</translation>
    </message>
    <message>
        <source>Row Numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Marginal this colr</source>
        <translation>Marginal in dieser Farbe</translation>
    </message>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>printed pages   Scale:</source>
        <translation>gedruckte Seiten   Maßstab:</translation>
    </message>
    <message>
        <source>Make Chart Boxes Smaller</source>
        <translation>Kästen im Diagramm verkleinern</translation>
    </message>
    <message>
        <source>Make Chart Boxes Bigger</source>
        <translation>Kästen im Diagramm vergrößern</translation>
    </message>
    <message>
        <source>Show Baseline</source>
        <translation>Basisplan zeigen</translation>
    </message>
    <message>
        <source>Draw each task&apos;s saved baseline as a grey bar under its bar</source>
        <translation>Den gespeicherten Basisplan jedes Vorgangs als grauen Balken unter seinem Balken zeichnen</translation>
    </message>
</context>
<context>
    <name>app::ui::DateEntry</name>
    <message>
        <source>Type a date in the chosen date format, or pick a day on the page</source>
        <translation>Geben Sie ein Datum im gewählten Datumsformat ein oder wählen Sie einen Tag auf dem Blatt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Please type a date as the chosen date format writes it, for example %2.</source>
        <translation>„%1“ ist kein Datum. Bitte geben Sie ein Datum so ein, wie das gewählte Datumsformat es schreibt, zum Beispiel %2.</translation>
    </message>
</context>
<context>
    <name>app::ui::DialogFileChooser</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
</context>
<context>
    <name>app::ui::EditSteps</name>
    <message>
        <source>Working day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Load calendar</source>
        <translation>Kalender laden</translation>
    </message>
    <message>
        <source>Add Precedent</source>
        <translation>Vorgänger hinzufügen</translation>
    </message>
    <message>
        <source>Edit Precedent</source>
        <translation>Vorgänger bearbeiten</translation>
    </message>
    <message>
        <source>Start after finish of</source>
        <translation>Beginn nach Ende von</translation>
    </message>
    <message>
        <source>Typing a Name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Typing a Duration</source>
        <translation>Dauer eingeben</translation>
    </message>
    <message>
        <source>Delete Precedent</source>
        <translation>Vorgänger löschen</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Vorgang einfügen</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Vorgang anfügen</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Vorgang löschen</translation>
    </message>
    <message>
        <source>Remove Links</source>
        <translation>Verknüpfungen entfernen</translation>
    </message>
    <message>
        <source>Insert Copy</source>
        <translation>Kopie einfügen</translation>
    </message>
    <message>
        <source>Pick Up Row</source>
        <translation>Zeile aufnehmen</translation>
    </message>
    <message>
        <source>Move Row</source>
        <translation>Zeile verschieben</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>Vorgang teilen</translation>
    </message>
    <message>
        <source>Insert Precedent Task</source>
        <translation>Vorgänger einfügen</translation>
    </message>
    <message>
        <source>Duration Days</source>
        <translation>Tage der Dauer</translation>
    </message>
    <message>
        <source>Row Type</source>
        <translation>Zeilenart</translation>
    </message>
    <message>
        <source>Day Type</source>
        <translation>Tagesart</translation>
    </message>
    <message>
        <source>Fixed Finish</source>
        <translation>Festes Ende</translation>
    </message>
    <message>
        <source>Can&apos;t start before</source>
        <translation>Beginn nicht vor</translation>
    </message>
    <message>
        <source>Task date</source>
        <translation>Termin des Vorgangs</translation>
    </message>
    <message>
        <source>Task notes</source>
        <translation>Notizen zum Vorgang</translation>
    </message>
    <message>
        <source>Event cost</source>
        <translation>Einmalige Kosten</translation>
    </message>
    <message>
        <source>Unique key</source>
        <translation>Eindeutiger Schlüssel</translation>
    </message>
    <message>
        <source>Use WBS</source>
        <translation>PSP verwenden</translation>
    </message>
    <message>
        <source>Percent complete</source>
        <translation>Fertigstellungsgrad</translation>
    </message>
    <message>
        <source>Mark all tasks as on time</source>
        <translation>Alle Vorgänge als termingerecht markieren</translation>
    </message>
    <message>
        <source>Clear all percent completions</source>
        <translation>Alle Fertigstellungsgrade löschen</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Vorgänge importieren</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Projektangaben</translation>
    </message>
    <message>
        <source>Project start</source>
        <translation>Projektbeginn</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Drag Duration</source>
        <translation>Dauer ziehen</translation>
    </message>
    <message>
        <source>Drag Start</source>
        <translation>Anfang ziehen</translation>
    </message>
    <message>
        <source>Add Precedent Link</source>
        <translation>Vorgängerverknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Zeitmaßstab</translation>
    </message>
    <message>
        <source>Move Pert Box</source>
        <translation>PERT-Kasten verschieben</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Vorgangsname</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Pert Scale</source>
        <translation>PERT-Maßstab</translation>
    </message>
    <message>
        <source>Auto Align Pert Nodes</source>
        <translation>PERT-Knoten automatisch ausrichten</translation>
    </message>
    <message>
        <source>Add a resource</source>
        <translation>Ressource hinzufügen</translation>
    </message>
    <message>
        <source>Edit resource</source>
        <translation>Ressource bearbeiten</translation>
    </message>
    <message>
        <source>Delete resource</source>
        <translation>Ressource löschen</translation>
    </message>
    <message>
        <source>Move resource</source>
        <translation>Ressource verschieben</translation>
    </message>
    <message>
        <source>Assign resource</source>
        <translation>Ressource zuweisen</translation>
    </message>
    <message>
        <source>Resource amount</source>
        <translation>Ressourcenmenge</translation>
    </message>
    <message>
        <source>Remove resource from task</source>
        <translation>Ressource vom Vorgang entfernen</translation>
    </message>
    <message>
        <source>Load Master Resource List</source>
        <translation>Ressourcenstammliste laden</translation>
    </message>
    <message>
        <source>Emphasis: resource users</source>
        <translation>Hervorhebung: Nutzer der Ressource</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Verknüpfungen wählen</translation>
    </message>
    <message>
        <source>Save Baseline</source>
        <translation>Basisplan speichern</translation>
    </message>
    <message>
        <source>Change Duration and Adjust Resources</source>
        <translation>Dauer ändern und Ressourcen anpassen</translation>
    </message>
</context>
<context>
    <name>app::ui::FloatingPanel</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>app::ui::HelpContext</name>
    <message>
        <source>Help on this panel</source>
        <translation>Hilfe zu diesem Feld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>app::ui::PagePrinting</name>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>this printout</source>
        <translation>diesen Ausdruck</translation>
    </message>
    <message>
        <source>There is not enough memory to print %1. Nothing was printed; the plan is as it was.</source>
        <translation>Der Speicher reicht nicht, um %1 zu drucken. Es wurde nichts gedruckt; der Plan ist unverändert.</translation>
    </message>
    <message>
        <source>On the paper chosen the printout takes %1 pages, more than the %2 agreed to. Nothing was printed.</source>
        <translation>Auf dem gewählten Papier braucht der Ausdruck %1 Seiten, mehr als die zugestimmten %2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>No printer is installed: save the printout as a PDF file</source>
        <translation>Kein Drucker eingerichtet: den Ausdruck als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The printout cannot be written over the plan itself:
</source>
        <translation>Der Ausdruck kann nicht über den Plan selbst geschrieben werden:
</translation>
    </message>
    <message>
        <source>The printout could not be written to
</source>
        <translation>Der Ausdruck konnte nicht geschrieben werden nach
</translation>
    </message>
    <message>
        <source>This printout takes %1 pages, more than %2.
Print all %1 pages?</source>
        <translation>Dieser Ausdruck braucht %1 Seiten, mehr als %2.
Alle %1 Seiten drucken?</translation>
    </message>
</context>
<context>
    <name>app::ui::PlanSession</name>
    <message>
        <source>Calculating times and critical path</source>
        <translation>Termine und kritischer Pfad werden berechnet</translation>
    </message>
</context>
<context>
    <name>app::ui::PrinterSetupDialog</name>
    <message>
        <source>&amp;Paper...</source>
        <translation>&amp;Papier...</translation>
    </message>
    <message>
        <source>Paper size, source and margins</source>
        <translation>Papierformat, Papierzufuhr und Ränder</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>&amp;Fit charts to</source>
        <translation>Diagramme &amp;einpassen auf</translation>
    </message>
    <message>
        <source>Gantt and PERT charts are spread over this many pages across</source>
        <translation>Gantt- und PERT-Diagramme werden über so viele Seiten nebeneinander verteilt</translation>
    </message>
    <message>
        <source>pages wide</source>
        <translation>Seiten Breite</translation>
    </message>
    <message>
        <source>Paper: </source>
        <translation>Papier: </translation>
    </message>
    <message>
        <source>Printer Setup: no printer is installed, printouts are PDF files</source>
        <translation>Druckereinrichtung: kein Drucker eingerichtet, Ausdrucke werden PDF-Dateien</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
</context>
<context>
    <name>dates::ui::CalendarFiles</name>
    <message>
        <source>Quorvel Calendar Files(*.%1)</source>
        <translation>Quorvel-Kalenderdateien(*.%1)</translation>
    </message>
    <message>
        <source>Unable to save calendar file: %1</source>
        <translation>Die Kalenderdatei kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>This is not a whole calendar file: %1</source>
        <translation>Dies ist keine vollständige Kalenderdatei: %1</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>dates::ui::DateLanguagePanel</name>
    <message>
        <source>Language and Format Options for Dates</source>
        <translation>Sprache und Format der Datumsangaben</translation>
    </message>
    <message>
        <source>Month names</source>
        <translation>Monatsnamen</translation>
    </message>
    <message>
        <source>Day names</source>
        <translation>Tagesnamen</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Julian</source>
        <translation>Julianisch</translation>
    </message>
    <message>
        <source>Unix Epoch Second</source>
        <translation>Unix-Sekunde</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Römisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Month #</source>
        <translation>Monat Nr.</translation>
    </message>
    <message>
        <source>Day #</source>
        <translation>Tag Nr.</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Use Rom</source>
        <translation>Röm.</translation>
    </message>
    <message>
        <source>Use Engl</source>
        <translation>Engl.</translation>
    </message>
    <message>
        <source>Use Fren</source>
        <translation>Franz.</translation>
    </message>
    <message>
        <source>Use Ger</source>
        <translation>Dt.</translation>
    </message>
    <message>
        <source>Use Span</source>
        <translation>Span.</translation>
    </message>
    <message>
        <source>Language of the window:</source>
        <translation>Sprache des Fensters:</translation>
    </message>
    <message>
        <source>As the system is set</source>
        <translation>Wie im System eingestellt</translation>
    </message>
    <message>
        <source>The window shows the language chosen from its next start.</source>
        <translation>Das Fenster zeigt die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Today&apos;s date in this format is: </source>
        <translation>Das heutige Datum in diesem Format: </translation>
    </message>
</context>
<context>
    <name>dates::ui::WorkCalendarPanel</name>
    <message>
        <source>Work Day Calendar:</source>
        <translation>Arbeitstagekalender:</translation>
    </message>
    <message>
        <source>Working Day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Non-Working</source>
        <translation>Arbeitsfrei</translation>
    </message>
    <message>
        <source>Click on a date-&gt; to alter its status</source>
        <translation>Auf ein Datum klicken-&gt; um es umzuschalten</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Aktueller Monat</translation>
    </message>
</context>
<context>
    <name>editing::LagGridTitles</name>
    <message>
        <source>Finish to Start</source>
        <translation>Ende-Anfang</translation>
    </message>
    <message>
        <source>Start to Start</source>
        <translation>Anfang-Anfang</translation>
    </message>
    <message>
        <source>Finish to Finish</source>
        <translation>Ende-Ende</translation>
    </message>
</context>
<context>
    <name>editing::TaskGridTitles</name>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Task Name or Description</source>
        <translation>Vorgangsname oder Beschreibung</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>Frühester Anfang</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>Spätester Anfang</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>Frühestes Ende</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>Spätestes Ende</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Puffer</translation>
    </message>
</context>
<context>
    <name>editing::ui::AddPrecedentPanel</name>
    <message>
        <source>Selected task</source>
        <translation>Gewählter Vorgang</translation>
    </message>
    <message>
        <source>Precedent task</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>Check here if lags are working days</source>
        <translation>Ankreuzen, wenn die Abstände Arbeitstage sind</translation>
    </message>
    <message>
        <source>Check here if tasks may overlap</source>
        <translation>Ankreuzen, wenn sich die Vorgänge überlappen dürfen</translation>
    </message>
    <message>
        <source>Finish to Start lag</source>
        <translation>Abstand Ende-Anfang</translation>
    </message>
    <message>
        <source>Start to Start lag</source>
        <translation>Abstand Anfang-Anfang</translation>
    </message>
    <message>
        <source>Finish to Finish lag</source>
        <translation>Abstand Ende-Ende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Special A</source>
        <translation>Sonder A</translation>
    </message>
    <message>
        <source>Special B</source>
        <translation>Sonder B</translation>
    </message>
    <message>
        <source>Special C</source>
        <translation>Sonder C</translation>
    </message>
    <message>
        <source>Special D</source>
        <translation>Sonder D</translation>
    </message>
    <message>
        <source>Special E</source>
        <translation>Sonder E</translation>
    </message>
    <message>
        <source>Special F</source>
        <translation>Sonder F</translation>
    </message>
</context>
<context>
    <name>editing::ui::AdminPanel</name>
    <message>
        <source>Use WBS</source>
        <translation>PSP verwenden</translation>
    </message>
    <message>
        <source>as keys</source>
        <translation>als Schlüssel</translation>
    </message>
    <message>
        <source>Cost Code:</source>
        <translation>Kostenstelle:</translation>
    </message>
    <message>
        <source>Unique Key:</source>
        <translation>Eindeutiger Schlüssel:</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>NAME, CODE</source>
        <translation>NAME, KÜRZEL</translation>
    </message>
    <message>
        <source>or EMAIL</source>
        <translation>oder E-MAIL</translation>
    </message>
    <message>
        <source>Task Notes (free form)</source>
        <translation>Notizen zum Vorgang (frei)</translation>
    </message>
    <message>
        <source>One-time Event Cost:</source>
        <translation>Einmalige Kosten:</translation>
    </message>
    <message>
        <source>for:</source>
        <translation>für:</translation>
    </message>
</context>
<context>
    <name>editing::ui::GoBack</name>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Back to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
</context>
<context>
    <name>editing::ui::InsertPanel</name>
    <message>
        <source>Add new row</source>
        <translation>Neue Zeile hinzufügen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>(Please select)</source>
        <translation>(Bitte wählen)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>measured in</source>
        <translation>gemessen in</translation>
    </message>
    <message>
        <source>As (select one)</source>
        <translation>Als (eins wählen)</translation>
    </message>
    <message>
        <source>Start after finish of</source>
        <translation>Beginn nach Ende von</translation>
    </message>
    <message>
        <source>What assistance?</source>
        <translation>Welche Hilfe?</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Noch einen hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name/Description:</source>
        <translation>Name/Beschreibung:</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalendertage</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Group/Header level 1</source>
        <translation>Gruppe/Überschrift Ebene 1</translation>
    </message>
    <message>
        <source>Group/Header level 2</source>
        <translation>Gruppe/Überschrift Ebene 2</translation>
    </message>
    <message>
        <source>above -&gt;</source>
        <translation>über -&gt;</translation>
    </message>
    <message>
        <source>below -&gt;</source>
        <translation>unter -&gt;</translation>
    </message>
    <message>
        <source>Group/Header level 3 </source>
        <translation>Gruppe/Überschrift Ebene 3 </translation>
    </message>
    <message>
        <source>Emphasized Task</source>
        <translation>Hervorgehobener Vorgang</translation>
    </message>
</context>
<context>
    <name>editing::ui::LagGridModel</name>
    <message>
        <source>Task</source>
        <translation>Vorgang</translation>
    </message>
</context>
<context>
    <name>editing::ui::PercentPanel</name>
    <message>
        <source>Mark all tasks as on time</source>
        <translation>Alle Vorgänge als termingerecht markieren</translation>
    </message>
    <message>
        <source>Clear all percent completions</source>
        <translation>Alle Fertigstellungsgrade löschen</translation>
    </message>
    <message>
        <source>%1% Complete</source>
        <translation>%1% fertig</translation>
    </message>
</context>
<context>
    <name>editing::ui::PickedUpBar</name>
    <message>
        <source>You have picked up:</source>
        <translation>Aufgenommen haben Sie:</translation>
    </message>
    <message>
        <source>Please click on a new row location for it.</source>
        <translation>Bitte klicken Sie auf eine neue Zeile für ihn.</translation>
    </message>
</context>
<context>
    <name>editing::ui::PrecedencePanel</name>
    <message>
        <source>Precedence Details:</source>
        <translation>Vorgänger im Einzelnen:</translation>
    </message>
    <message>
        <source>Precedence Details</source>
        <translation>Vorgänger im Einzelnen</translation>
    </message>
    <message>
        <source>Dependents:</source>
        <translation>Nachfolger:</translation>
    </message>
    <message>
        <source>Add &amp;Precedent</source>
        <translation>&amp;Vorgänger hinzufügen</translation>
    </message>
    <message>
        <source>Edi&amp;t Precedent</source>
        <translation>Vorgänger &amp;bearbeiten</translation>
    </message>
    <message>
        <source>De&amp;lete Precedent</source>
        <translation>Vorgänger &amp;löschen</translation>
    </message>
</context>
<context>
    <name>editing::ui::TaskDatePanel</name>
    <message>
        <source>Date of the constraint</source>
        <translation>Datum der Einschränkung</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Automatically update progress</source>
        <translation>Fortschritt automatisch nachführen</translation>
    </message>
</context>
<context>
    <name>editing::ui::TaskGridPanel</name>
    <message>
        <source>Task Details</source>
        <translation>Vorgänge</translation>
    </message>
    <message>
        <source>Task Details:</source>
        <translation>Vorgänge:</translation>
    </message>
    <message>
        <source>Last Row is selected - Down Arrow will add another row</source>
        <translation>Die letzte Zeile ist gewählt - Pfeil nach unten fügt eine weitere Zeile an</translation>
    </message>
    <message>
        <source>Show More Rows</source>
        <translation>Mehr Zeilen zeigen</translation>
    </message>
    <message>
        <source>Show Task Options</source>
        <translation>Vorgangsoptionen zeigen</translation>
    </message>
    <message>
        <source>Only the task name and the duration are typed in; this cell is calculated</source>
        <translation>Nur Name und Dauer des Vorgangs werden eingegeben; diese Zelle wird berechnet</translation>
    </message>
    <message>
        <source>Precedent</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>Precedents to the currently selected task are indicated by this colour</source>
        <translation>Vorgänger des gewählten Vorgangs werden in dieser Farbe gezeigt</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>The currently selected task is indicated by this colour</source>
        <translation>Der gewählte Vorgang wird in dieser Farbe gezeigt</translation>
    </message>
    <message>
        <source>Dependent</source>
        <translation>Nachfolger</translation>
    </message>
    <message>
        <source>Dependents to the currently selected task are indicated by this colour</source>
        <translation>Nachfolger des gewählten Vorgangs werden in dieser Farbe gezeigt</translation>
    </message>
    <message>
        <source>Duration is Working Days</source>
        <translation>Dauer in Arbeitstagen</translation>
    </message>
    <message>
        <source>InsertRowAbove</source>
        <translation>Zeile darüber einfügen</translation>
    </message>
    <message>
        <source>Insert Precedent Row Above</source>
        <translation>Vorgängerzeile darüber einfügen</translation>
    </message>
    <message>
        <source>Paste Copy</source>
        <translation>Kopie einfügen</translation>
    </message>
    <message>
        <source>CopyRow</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>CutRow</source>
        <translation>Zeile ausschneiden</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>Vorgang teilen</translation>
    </message>
    <message>
        <source>Change Duration and Adjust Resources</source>
        <translation>Dauer ändern und Ressourcen anpassen</translation>
    </message>
    <message>
        <source>This duration has been adjusted for resource levelling</source>
        <translation>Diese Dauer wurde für den Ressourcenausgleich angepasst</translation>
    </message>
    <message>
        <source>Row %1%2 is a Group/Header</source>
        <translation>Zeile %1%2 ist eine Gruppe/Überschrift</translation>
    </message>
    <message>
        <source>Row %1%2 duration is working days</source>
        <translation>Dauer der Zeile %1%2 in Arbeitstagen</translation>
    </message>
    <message>
        <source>Insert New Task above Row %1%2</source>
        <translation>Neuen Vorgang über Zeile %1%2 einfügen</translation>
    </message>
    <message>
        <source>Insert New Precedent Task above Row %1%2</source>
        <translation>Neuen Vorgänger über Zeile %1%2 einfügen</translation>
    </message>
    <message>
        <source>Copy Row %1%2</source>
        <translation>Zeile %1%2 kopieren</translation>
    </message>
    <message>
        <source>Pick Up and Move Row %1%2</source>
        <translation>Zeile %1%2 aufnehmen und verschieben</translation>
    </message>
    <message>
        <source>Delete Row %1%2</source>
        <translation>Zeile %1%2 löschen</translation>
    </message>
    <message>
        <source>Split Task in Row %1%2</source>
        <translation>Vorgang in Zeile %1%2 teilen</translation>
    </message>
    <message>
        <source>Insert Copy</source>
        <translation>Kopie einfügen</translation>
    </message>
    <message>
        <source>Insert Copy of &quot;%1&quot; above  &quot;%2&quot;</source>
        <translation>Kopie von „%1“ über  „%2“ einfügen</translation>
    </message>
</context>
<context>
    <name>editing::ui::TaskOptionsPanel</name>
    <message>
        <source>Row Options:</source>
        <translation>Zeilenoptionen:</translation>
    </message>
    <message>
        <source>Next Emph. Task</source>
        <translation>Nächster hervorgeh. Vorgang</translation>
    </message>
    <message>
        <source>Can&apos;t start before</source>
        <translation>Beginn nicht vor</translation>
    </message>
    <message>
        <source>Fixed Finish</source>
        <translation>Festes Ende</translation>
    </message>
    <message>
        <source>Automatically update progress</source>
        <translation>Fortschritt automatisch nachführen</translation>
    </message>
    <message>
        <source>Row Type</source>
        <translation>Zeilenart</translation>
    </message>
    <message>
        <source>Duration uses:</source>
        <translation>Dauer zählt:</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Group/Header level 1</source>
        <translation>Gruppe/Überschrift Ebene 1</translation>
    </message>
    <message>
        <source>Group/Header level 2</source>
        <translation>Gruppe/Überschrift Ebene 2</translation>
    </message>
    <message>
        <source>Group/Header level 3 </source>
        <translation>Gruppe/Überschrift Ebene 3 </translation>
    </message>
    <message>
        <source>Emphasized Task</source>
        <translation>Hervorgehobener Vorgang</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalendertage</translation>
    </message>
    <message>
        <source>Row %1 is a:</source>
        <translation>Zeile %1 ist:</translation>
    </message>
    <message>
        <source>Row %1 duration uses:</source>
        <translation>Dauer der Zeile %1 zählt:</translation>
    </message>
    <message>
        <source>Row %1 options</source>
        <translation>Optionen der Zeile %1</translation>
    </message>
</context>
<context>
    <name>exchange::ExchangeTexts</name>
    <message>
        <source>Web page has been created.  Display it now?</source>
        <translation>Die Webseite wurde erstellt.  Jetzt anzeigen?</translation>
    </message>
    <message>
        <source>Rich Text File has been created.  You will probably need to print it in LANDSCAPE mode. Open it now?</source>
        <translation>Die Rich-Text-Datei wurde erstellt.  Sie müssen sie wahrscheinlich im QUERFORMAT drucken. Jetzt öffnen?</translation>
    </message>
    <message>
        <source>Please select the file containing the tasks</source>
        <translation>Bitte wählen Sie die Datei mit den Vorgängen</translation>
    </message>
</context>
<context>
    <name>exchange::ui::ExportPanel</name>
    <message>
        <source>Task Data Export Options</source>
        <translation>Optionen für den Export der Vorgangsdaten</translation>
    </message>
    <message>
        <source>You may copy the chosen columns and rows to the system clipboard or a file and then paste or import the result into another program such as a spreadsheet, database or word processor.</source>
        <translation>Sie können die gewählten Spalten und Zeilen in die Zwischenablage oder eine Datei kopieren und das Ergebnis dann in ein anderes Programm einfügen oder importieren, etwa eine Tabellenkalkulation, eine Datenbank oder eine Textverarbeitung.</translation>
    </message>
    <message>
        <source>Destination for exported data</source>
        <translation>Ziel der exportierten Daten</translation>
    </message>
    <message>
        <source>Choose further task data with the boxes below. Without details for Group/Headers a header line holds its name only, which may cause problems with programs that need data in every chosen column.</source>
        <translation>Wählen Sie weitere Vorgangsdaten mit den Kästchen unten. Ohne Einzelheiten für Gruppen/Überschriften enthält eine Überschriftszeile nur ihren Namen, was Programmen Probleme machen kann, die in jeder gewählten Spalte Daten brauchen.</translation>
    </message>
    <message>
        <source>Status Number</source>
        <translation>Statusnummer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Row Number</source>
        <translation>Zeilennummer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>Frühester Anfang</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>Spätester Anfang</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>Frühestes Ende</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>Spätestes Ende</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost Code</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Unique Key</source>
        <translation>Eindeutiger Schlüssel</translation>
    </message>
    <message>
        <source>Percent Complete</source>
        <translation>Fertigstellungsgrad</translation>
    </message>
    <message>
        <source>Precedents</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>Dependents</source>
        <translation>Nachfolger</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Task Notes</source>
        <translation>Notizen zum Vorgang</translation>
    </message>
    <message>
        <source>Export All Rows</source>
        <translation>Alle Zeilen exportieren</translation>
    </message>
    <message>
        <source>Export Heading Rows Only</source>
        <translation>Nur Überschriftszeilen exportieren</translation>
    </message>
    <message>
        <source>Export Headings and Emphasized</source>
        <translation>Überschriften und Hervorgehobene exportieren</translation>
    </message>
    <message>
        <source>Export Emphasized Tasks Only</source>
        <translation>Nur hervorgehobene Vorgänge exportieren</translation>
    </message>
    <message>
        <source>Title 1:</source>
        <translation>Titel 1:</translation>
    </message>
    <message>
        <source>Title 2:</source>
        <translation>Titel 2:</translation>
    </message>
    <message>
        <source>Link text 1:</source>
        <translation>Linktext 1:</translation>
    </message>
    <message>
        <source>Link Text 2:</source>
        <translation>Linktext 2:</translation>
    </message>
    <message>
        <source>Link URL 1:</source>
        <translation>Link-URL 1:</translation>
    </message>
    <message>
        <source>Link URL 2:</source>
        <translation>Link-URL 2:</translation>
    </message>
    <message>
        <source>System Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Tab delimited file</source>
        <translation>Datei mit Tabulatoren</translation>
    </message>
    <message>
        <source>Comma Separated File</source>
        <translation>Datei mit Kommas</translation>
    </message>
    <message>
        <source>HTML file (Web Page)</source>
        <translation>HTML-Datei (Webseite)</translation>
    </message>
    <message>
        <source>Include a row with Column Names</source>
        <translation>Eine Zeile mit den Spaltennamen</translation>
    </message>
    <message>
        <source>Include details for Group/Headers</source>
        <translation>Einzelheiten für Gruppen/Überschriften</translation>
    </message>
    <message>
        <source>Use colours in web page</source>
        <translation>Farben in der Webseite</translation>
    </message>
    <message>
        <source>No program on this desktop is set up to open %1.</source>
        <translation>Auf diesem Desktop ist kein Programm zum Öffnen von %1 eingerichtet.</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>Basisplan Anfang</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>Basisplan Ende</translation>
    </message>
    <message>
        <source>Start Variance</source>
        <translation>Abweichung Anfang</translation>
    </message>
    <message>
        <source>Finish Variance</source>
        <translation>Abweichung Ende</translation>
    </message>
</context>
<context>
    <name>exchange::ui::ImportPanel</name>
    <message>
        <source>Task Data Import Selection</source>
        <translation>Auswahl für den Import der Vorgangsdaten</translation>
    </message>
    <message>
        <source>Select the Task Field data item to be imported, then click in the column below from which that data is to be taken.  Repeat for each Task Field data item being imported.</source>
        <translation>Wählen Sie das Vorgangsfeld, das importiert werden soll, und klicken Sie dann unten in die Spalte, aus der seine Daten kommen.  Wiederholen Sie das für jedes Vorgangsfeld, das importiert wird.</translation>
    </message>
    <message>
        <source>Task Field Being Selected</source>
        <translation>Gewähltes Vorgangsfeld</translation>
    </message>
    <message>
        <source>Existing Source Columns</source>
        <translation>Vorhandene Quellspalten</translation>
    </message>
    <message>
        <source>First row is column headings (do not import)</source>
        <translation>Erste Zeile enthält Spaltenüberschriften (nicht importieren)</translation>
    </message>
    <message>
        <source>Link imported tasks into a dependency chain</source>
        <translation>Importierte Vorgänge zu einer Kette verknüpfen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>Name/Description</source>
        <translation>Name/Beschreibung</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Cost Code</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Unique Key</source>
        <translation>Eindeutiger Schlüssel</translation>
    </message>
    <message>
        <source>Percent Complete</source>
        <translation>Fertigstellungsgrad</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Precedents</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>The clipboard holds no text or table to import tasks from.</source>
        <translation>Die Zwischenablage enthält keinen Text und keine Tabelle, aus denen Vorgänge importiert werden könnten.</translation>
    </message>
    <message>
        <source>The tasks were imported; these precedents were left out:

</source>
        <translation>Die Vorgänge wurden importiert; diese Vorgänger wurden ausgelassen:

</translation>
    </message>
</context>
<context>
    <name>exchange::ui::ReportPanel</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Close report preview</source>
        <translation>Berichtsvorschau schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print to selected printer</source>
        <translation>Auf dem gewählten Drucker drucken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy report to Clipboard</source>
        <translation>Bericht in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Rich Text</translation>
    </message>
    <message>
        <source>Save to a Rich Text File</source>
        <translation>Als Rich-Text-Datei speichern</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Save the report as a web page</source>
        <translation>Den Bericht als Webseite speichern</translation>
    </message>
    <message>
        <source>Include Line Numbers</source>
        <translation>Mit Zeilennummern</translation>
    </message>
    <message>
        <source>Show precedent relationships</source>
        <translation>Vorgängerbeziehungen zeigen</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Task Notes</source>
        <translation>Notizen zum Vorgang</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Unique Key</source>
        <translation>Eindeutiger Schlüssel</translation>
    </message>
    <message>
        <source>No program on this desktop is set up to open %1.</source>
        <translation>Auf diesem Desktop ist kein Programm zum Öffnen von %1 eingerichtet.</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Basisplan</translation>
    </message>
</context>
<context>
    <name>files::ui::PlanFiles</name>
    <message>
        <source>NEW PROJECT - NOT SAVED</source>
        <translation>NEUES PROJEKT - NICHT GESPEICHERT</translation>
    </message>
    <message>
        <source>Quorvel Project Files(*.%1 *.%2)</source>
        <translation>Quorvel-Projektdateien(*.%1 *.%2)</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since you opened it. Save over it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem darüber speichern?</translation>
    </message>
    <message>
        <source>Save File %1 (Otherwise changes will be lost)?</source>
        <translation>Datei %1 speichern (sonst gehen die Änderungen verloren)?</translation>
    </message>
    <message>
        <source>Please select the plan to open</source>
        <translation>Bitte wählen Sie den Plan, der geöffnet werden soll</translation>
    </message>
</context>
<context>
    <name>files::ui::PlanInterchange</name>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The plan was read, with these changes:

</source>
        <translation>Der Plan wurde gelesen, mit diesen Änderungen:

</translation>
    </message>
    <message>
        <source>Save as Microsoft Project XML</source>
        <translation>Als Microsoft Project XML speichern</translation>
    </message>
    <message>
        <source>The document cannot be written over the plan itself:
</source>
        <translation>Das Dokument kann nicht über den Plan selbst geschrieben werden:
</translation>
    </message>
    <message>
        <source>The document could not be written to
</source>
        <translation>Das Dokument konnte nicht geschrieben werden nach
</translation>
    </message>
    <message>
        <source>The document was written. Other planners keep one relation for each pair of tasks:

</source>
        <translation>Das Dokument wurde geschrieben. Andere Planungsprogramme halten eine Beziehung je Paar von Vorgängen:

</translation>
    </message>
</context>
<context>
    <name>files::ui::ProjectDetailsPanel</name>
    <message>
        <source>Project Details:</source>
        <translation>Projektangaben:</translation>
    </message>
    <message>
        <source>Enter Company Name Here</source>
        <translation>Firmennamen hier eingeben</translation>
    </message>
    <message>
        <source>Project Number One</source>
        <translation>Projekt Nummer Eins</translation>
    </message>
    <message>
        <source>Show project start month</source>
        <translation>Monat des Projektbeginns zeigen</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>Source of task data</source>
        <translation>Quelle der Vorgangsdaten</translation>
    </message>
    <message>
        <source>Use the Task Definition Assistance panel when entering tasks manually</source>
        <translation>Beim Eingeben von Hand die Hilfe zum Anlegen von Vorgängen verwenden</translation>
    </message>
    <message>
        <source>Clear % completions</source>
        <translation>Fertigstellungsgrade löschen</translation>
    </message>
    <message>
        <source>You may change these details later by selecting Options... Change Project Options</source>
        <translation>Sie können diese Angaben später unter Optionen... Projektangaben ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Verfasser:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Anfangsdatum:</translation>
    </message>
    <message>
        <source>Enter tasks manually</source>
        <translation>Vorgänge von Hand eingeben</translation>
    </message>
    <message>
        <source>Import tasks from file</source>
        <translation>Vorgänge aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Import tasks from clipboard</source>
        <translation>Vorgänge aus der Zwischenablage importieren</translation>
    </message>
</context>
<context>
    <name>files::ui::RecoveryCopy</name>
    <message>
        <source>a plan never saved</source>
        <translation>einem nie gespeicherten Plan</translation>
    </message>
    <message>
        <source>Quorvel ended without saving the changes to &quot;%1&quot;. A recovery copy of them was written on %2.

Restore the unsaved changes? (No discards the copy.)</source>
        <translation>Quorvel wurde beendet, ohne die Änderungen an „%1“ zu speichern. Eine Sicherungskopie davon wurde am %2 geschrieben.

Die nicht gespeicherten Änderungen wiederherstellen? (Nein verwirft die Kopie.)</translation>
    </message>
    <message>
        <source>The recovery copy %1 could not be read; it was removed.</source>
        <translation>Die Sicherungskopie %1 konnte nicht gelesen werden; sie wurde entfernt.</translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Nicht gespeicherte Änderungen wiederherstellen</translation>
    </message>
</context>
<context>
    <name>gantt::Legend</name>
    <message>
        <source>% Done</source>
        <translation>% fertig</translation>
    </message>
    <message>
        <source>Remaining Duration</source>
        <translation>Restdauer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Negative Float</source>
        <translation>Negativer Puffer</translation>
    </message>
    <message>
        <source>Zero duration event</source>
        <translation>Ereignis ohne Dauer</translation>
    </message>
</context>
<context>
    <name>gantt::ui::GanttInstall</name>
    <message>
        <source>Gantt Chart</source>
        <translation>Gantt-Diagramm</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quorvel, a critical-path project planner: tasks, links, float, Gantt and PERT charts.
For plans in a terminal, see quorvel-cli.</source>
        <translation>Quorvel, ein Projektplaner nach der Methode des kritischen Pfads: Vorgänge, Verknüpfungen, Puffer, Gantt- und PERT-Diagramme.
Für Pläne im Terminal siehe quorvel-cli.</translation>
    </message>
    <message>
        <source>The plan file (.QVL) to open.</source>
        <translation>Die Plandatei (.QVL), die geöffnet werden soll.</translation>
    </message>
</context>
<context>
    <name>model::Caption</name>
    <message>
        <source>INVALID ACTION</source>
        <translation>UNGÜLTIGE AKTION</translation>
    </message>
    <message>
        <source>Please Confirm</source>
        <translation>Bitte bestätigen</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Leider nicht möglich</translation>
    </message>
    <message>
        <source>INVALID FILE</source>
        <translation>UNGÜLTIGE DATEI</translation>
    </message>
    <message>
        <source>UNABLE TO SAVE</source>
        <translation>SPEICHERN NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>ACCESS IS READ-ONLY</source>
        <translation>NUR LESEZUGRIFF</translation>
    </message>
    <message>
        <source>DAMAGED FILE</source>
        <translation>BESCHÄDIGTE DATEI</translation>
    </message>
    <message>
        <source>VALUES OUT OF RANGE</source>
        <translation>WERTE AUSSERHALB DES BEREICHS</translation>
    </message>
    <message>
        <source>CANNOT OPEN FILE</source>
        <translation>DATEI KANN NICHT GEÖFFNET WERDEN</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Import Tasks?</source>
        <translation>Vorgänge importieren?</translation>
    </message>
    <message>
        <source>PRECEDENT ADDING</source>
        <translation>VORGÄNGER HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Last Row</source>
        <translation>Letzte Zeile</translation>
    </message>
    <message>
        <source>Must use later date</source>
        <translation>Ein späteres Datum ist nötig</translation>
    </message>
    <message>
        <source>Key must be unique</source>
        <translation>Der Schlüssel muss eindeutig sein</translation>
    </message>
    <message>
        <source>Cannot use zero duration</source>
        <translation>Die Dauer darf nicht null sein</translation>
    </message>
    <message>
        <source>Cannot use negative duration</source>
        <translation>Die Dauer darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Exit confirmation (Cancel to cancel exit)</source>
        <translation>Beenden bestätigen (Abbrechen bricht das Beenden ab)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Microsoft Project XML</source>
        <translation>Microsoft Project XML</translation>
    </message>
</context>
<context>
    <name>model::Refusal</name>
    <message>
        <source>These tasks are already linked</source>
        <translation>Diese Vorgänge sind bereits verknüpft</translation>
    </message>
    <message>
        <source>This link would create circular dependencies</source>
        <translation>Diese Verknüpfung würde zirkuläre Abhängigkeiten erzeugen</translation>
    </message>
    <message>
        <source>You may not have a blank resource name.</source>
        <translation>Ein Ressourcenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>You may not have duplicate resource names.</source>
        <translation>Ressourcennamen dürfen nicht doppelt vorkommen.</translation>
    </message>
</context>
<context>
    <name>pert::Legend</name>
    <message>
        <source>Early Start</source>
        <translation>Frühester Anfang</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>EarlyFinish</source>
        <translation>Frühestes Ende</translation>
    </message>
    <message>
        <source>Task Name or Description</source>
        <translation>Vorgangsname oder Beschreibung</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>Spätester Anfang</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>Spätestes Ende</translation>
    </message>
</context>
<context>
    <name>pert::ui::PertChartEditing</name>
    <message>
        <source>Add New Task</source>
        <translation>Neuen Vorgang hinzufügen</translation>
    </message>
    <message>
        <source>Delete This Task</source>
        <translation>Diesen Vorgang löschen</translation>
    </message>
    <message>
        <source>Pick Up This Task</source>
        <translation>Diesen Vorgang aufnehmen</translation>
    </message>
    <message>
        <source>Put Down Picked Up Task</source>
        <translation>Aufgenommenen Vorgang ablegen</translation>
    </message>
    <message>
        <source>Add Precedent Link</source>
        <translation>Vorgängerverknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Add Dependent Link</source>
        <translation>Nachfolgerverknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Complete Pending Link</source>
        <translation>Offene Verknüpfung abschließen</translation>
    </message>
    <message>
        <source>Cancel Pending Action</source>
        <translation>Offene Aktion abbrechen</translation>
    </message>
</context>
<context>
    <name>pert::ui::PertInstall</name>
    <message>
        <source>PERT Chart</source>
        <translation>PERT-Diagramm</translation>
    </message>
</context>
<context>
    <name>resources::ui::CostCalendarModel</name>
    <message>
        <source>Day&apos;s cost</source>
        <translation>Tageskosten</translation>
    </message>
    <message>
        <source>Cumulative Cost</source>
        <translation>Aufgelaufene Kosten</translation>
    </message>
</context>
<context>
    <name>resources::ui::ResourceScheduleBigPanel</name>
    <message>
        <source>Resource Schedule</source>
        <translation>Ressourcenplan</translation>
    </message>
    <message>
        <source>Click to return to main display</source>
        <translation>Klicken, um zur Hauptansicht zurückzukehren</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Return to main display</source>
        <translation>Zurück zur Hauptansicht</translation>
    </message>
    <message>
        <source>Resource use by day</source>
        <translation>Ressourceneinsatz je Tag</translation>
    </message>
</context>
<context>
    <name>resources::ui::ResourceSchedulePanel</name>
    <message>
        <source>Cost by day</source>
        <translation>Kosten je Tag</translation>
    </message>
    <message>
        <source>Resource use by day</source>
        <translation>Ressourceneinsatz je Tag</translation>
    </message>
    <message>
        <source>Click in resource column to list tasks using that resource on that date </source>
        <translation>In die Spalte einer Ressource klicken, um die Vorgänge zu zeigen, die sie an diesem Tag nutzen </translation>
    </message>
    <message>
        <source>Copy use</source>
        <translation>Einsatz kopieren</translation>
    </message>
    <message>
        <source>Copy Resource Use Calendar matrix to clipboard</source>
        <translation>Kalender des Ressourceneinsatzes in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy costs</source>
        <translation>Kosten kopieren</translation>
    </message>
    <message>
        <source>Copy Cost Incurrence Calendar to clipboard</source>
        <translation>Kalender der anfallenden Kosten in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Enlarge schedule</source>
        <translation>Plan vergrößern</translation>
    </message>
    <message>
        <source>Enlarge resource schedule to the whole window</source>
        <translation>Ressourcenplan auf das ganze Fenster vergrößern</translation>
    </message>
    <message>
        <source>On specific date</source>
        <translation>An einem bestimmten Tag</translation>
    </message>
    <message>
        <source>on any date by:</source>
        <translation>an irgendeinem Tag durch:</translation>
    </message>
    <message>
        <source>Tasks using the resource on the day</source>
        <translation>Vorgänge, die die Ressource an dem Tag nutzen</translation>
    </message>
    <message>
        <source>Right Click to make this the current task in the Task Details spreadsheet</source>
        <translation>Rechtsklick macht ihn zum aktuellen Vorgang in der Vorgangstabelle</translation>
    </message>
    <message>
        <source>Change %1 to %2 day?</source>
        <translation>%1 in einen %2-Tag ändern?</translation>
    </message>
</context>
<context>
    <name>resources::ui::ResourcesPanel</name>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Resource Master List</source>
        <translation>Ressourcenstammliste</translation>
    </message>
    <message>
        <source>Defines resources to use in this project.  You may &quot;Drag and Drop&quot; a resource to a different row to change sequence.  CTRL-DEL will delete the selected resource.</source>
        <translation>Legt die Ressourcen dieses Projekts fest.  Sie können eine Ressource auf eine andere Zeile ziehen, um die Reihenfolge zu ändern.  STRG-ENTF löscht die gewählte Ressource.</translation>
    </message>
    <message>
        <source>Add a New Resource</source>
        <translation>Neue Ressource hinzufügen</translation>
    </message>
    <message>
        <source>Assign the resource to the current task</source>
        <translation>Die Ressource dem aktuellen Vorgang zuweisen</translation>
    </message>
    <message>
        <source>Resources assigned to the task</source>
        <translation>Dem Vorgang zugewiesene Ressourcen</translation>
    </message>
    <message>
        <source>You may edit the amount of a resource assigned to a task</source>
        <translation>Sie können die Menge einer zugewiesenen Ressource ändern</translation>
    </message>
    <message>
        <source>Remove Selected Resource From Task</source>
        <translation>Gewählte Ressource vom Vorgang entfernen</translation>
    </message>
    <message>
        <source>Resources for [%1] %2</source>
        <translation>Ressourcen für [%1] %2</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <translation>%1 von %2 entfernen</translation>
    </message>
    <message>
        <source>You may not delete a resource which is in use.</source>
        <translation>Eine Ressource, die verwendet wird, kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Sure you want to delete resource: %1?</source>
        <translation>Die Ressource %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>A master resource list can be loaded only while no resource is assigned to a task.</source>
        <translation>Eine Ressourcenstammliste kann nur geladen werden, solange keinem Vorgang eine Ressource zugewiesen ist.</translation>
    </message>
    <message>
        <source>Load Master Resource List</source>
        <translation>Ressourcenstammliste laden</translation>
    </message>
    <message>
        <source>Save Master Resource List</source>
        <translation>Ressourcenstammliste speichern</translation>
    </message>
    <message>
        <source>Unable to save file: %1</source>
        <translation>Die Datei kann nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>schedule::BaselineColumnTitles</name>
    <message>
        <source>Baseline Start</source>
        <translation>Basisplan Anfang</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>Basisplan Ende</translation>
    </message>
    <message>
        <source>Start Variance</source>
        <translation>Abweichung Anfang</translation>
    </message>
    <message>
        <source>Finish Variance</source>
        <translation>Abweichung Ende</translation>
    </message>
</context>
<context>
    <name>schedule::ui::EmphasisPanel</name>
    <message>
        <source>Automatic Emphasis</source>
        <translation>Automatische Hervorhebung</translation>
    </message>
    <message>
        <source>Add emphasis to tasks that:</source>
        <translation>Vorgänge hervorheben, die:</translation>
    </message>
    <message>
        <source>Emphasis date</source>
        <translation>Datum der Hervorhebung</translation>
    </message>
    <message>
        <source>Show Current Month</source>
        <translation>Aktuellen Monat zeigen</translation>
    </message>
    <message>
        <source>Start between %1 &amp;&amp; %2</source>
        <translation>zwischen %1 &amp;&amp; %2 beginnen</translation>
    </message>
    <message>
        <source>This will clear the existing emphasis on all tasks.</source>
        <translation>Damit wird die Hervorhebung aller Vorgänge gelöscht.</translation>
    </message>
</context>
<context>
    <name>schedule::ui::FloatPanel</name>
    <message>
        <source>Float and Criticality</source>
        <translation>Puffer und Kritikalität</translation>
    </message>
    <message>
        <source>Tasks will be marked where Float</source>
        <translation>Vorgänge werden markiert, wenn der Puffer</translation>
    </message>
    <message>
        <source>is less than or equal to:</source>
        <translation>kleiner oder gleich ist:</translation>
    </message>
    <message>
        <source>Float is Calendar Days</source>
        <translation>Puffer in Kalendertagen</translation>
    </message>
    <message>
        <source>Smallest actual float found</source>
        <translation>Kleinster gefundener Puffer</translation>
    </message>
    <message>
        <source>0 days  (Classic CPM definition)</source>
        <translation>0 Tage  (klassische CPM-Definition)</translation>
    </message>
    <message>
        <source>1 day         </source>
        <translation>1 Tag         </translation>
    </message>
    <message>
        <source>2 days       Quorvel allows you</source>
        <translation>2 Tage       Quorvel erlaubt,</translation>
    </message>
    <message>
        <source>3 days       to flag float of other</source>
        <translation>3 Tage       auch andere Puffer</translation>
    </message>
    <message>
        <source>4 days       than zero to identify</source>
        <translation>4 Tage       als null zu markieren,</translation>
    </message>
    <message>
        <source>5 days       marginally critical</source>
        <translation>5 Tage       um knapp kritische</translation>
    </message>
    <message>
        <source>6 days       items for attention.</source>
        <translation>6 Tage       Vorgänge zu zeigen.</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>8 days       When using non</source>
        <translation>8 Tage       Bei Puffern</translation>
    </message>
    <message>
        <source>9 days       zero values of</source>
        <translation>9 Tage       ungleich null ist</translation>
    </message>
    <message>
        <source>10 days     float, only float</source>
        <translation>10 Tage     nur ein Puffer in</translation>
    </message>
    <message>
        <source>15 days     measured in </source>
        <translation>15 Tage     Arbeitstagen</translation>
    </message>
    <message>
        <source>20 days     working days is</source>
        <translation>20 Tage     gemessen</translation>
    </message>
    <message>
        <source>25 days     meaningful.</source>
        <translation>25 Tage     aussagekräftig.</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>35 days</source>
        <translation>35 Tage</translation>
    </message>
    <message>
        <source>40 days</source>
        <translation>40 Tage</translation>
    </message>
    <message>
        <source>Smallest float last pass %1</source>
        <translation>Kleinster Puffer im letzten Durchlauf %1</translation>
    </message>
</context>
<context>
    <name>schedule::ui::HealthCheckPanel</name>
    <message>
        <source>Missing logic: % of tasks, under</source>
        <translation>Fehlende Logik: % der Vorgänge, unter</translation>
    </message>
    <message>
        <source>Leads: links, at most</source>
        <translation>Vorläufe: Verknüpfungen, höchstens</translation>
    </message>
    <message>
        <source>Lags: % of links, under</source>
        <translation>Abstände: % der Verknüpfungen, unter</translation>
    </message>
    <message>
        <source>Finish-to-start: % of relations, at least</source>
        <translation>Ende-Anfang: % der Beziehungen, mindestens</translation>
    </message>
    <message>
        <source>Hard constraints: % of tasks, under</source>
        <translation>Harte Einschränkungen: % der Vorgänge, unter</translation>
    </message>
    <message>
        <source>High float: % of tasks, under</source>
        <translation>Hoher Puffer: % der Vorgänge, unter</translation>
    </message>
    <message>
        <source>High float: working days over</source>
        <translation>Hoher Puffer: Arbeitstage über</translation>
    </message>
    <message>
        <source>Negative float: tasks, at most</source>
        <translation>Negativer Puffer: Vorgänge, höchstens</translation>
    </message>
    <message>
        <source>High duration: % of tasks, under</source>
        <translation>Lange Dauer: % der Vorgänge, unter</translation>
    </message>
    <message>
        <source>High duration: working days over</source>
        <translation>Lange Dauer: Arbeitstage über</translation>
    </message>
    <message>
        <source>Invalid dates: tasks, at most</source>
        <translation>Ungültige Termine: Vorgänge, höchstens</translation>
    </message>
    <message>
        <source>Tasks without resources, at most</source>
        <translation>Vorgänge ohne Ressourcen, höchstens</translation>
    </message>
    <message>
        <source>Over-limit resource days, at most</source>
        <translation>Ressourcentage über der Grenze, höchstens</translation>
    </message>
    <message>
        <source>Links into group rows, at most</source>
        <translation>Verknüpfungen in Gruppenzeilen, höchstens</translation>
    </message>
    <message>
        <source>Critical path test: days added</source>
        <translation>Test des kritischen Pfads: hinzugefügte Tage</translation>
    </message>
    <message>
        <source>Baseline execution index, at least</source>
        <translation>Ausführungsindex des Basisplans, mindestens</translation>
    </message>
    <message>
        <source>Critical path length index, at least</source>
        <translation>Längenindex des kritischen Pfads, mindestens</translation>
    </message>
    <message>
        <source>Schedule Health Check</source>
        <translation>Zustandsprüfung des Zeitplans</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Click a task, or press Return on it, to make it the current task</source>
        <translation>Einen Vorgang anklicken oder auf ihm Eingabe drücken, um ihn zum aktuellen Vorgang zu machen</translation>
    </message>
    <message>
        <source>Chec&amp;ks</source>
        <translation>&amp;Prüfungen</translation>
    </message>
    <message>
        <source>&amp;Thresholds</source>
        <translation>&amp;Schwellen</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Schwellen</translation>
    </message>
    <message>
        <source>The standard value is %1</source>
        <translation>Der Standardwert ist %1</translation>
    </message>
    <message>
        <source>&amp;Standard Thresholds</source>
        <translation>&amp;Standardschwellen</translation>
    </message>
    <message>
        <source>Put back the usual review limits</source>
        <translation>Die üblichen Prüfgrenzen wiederherstellen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>NICHT BESTANDEN</translation>
    </message>
    <message>
        <source>All %1 checks pass</source>
        <translation>Alle %1 Prüfungen bestanden</translation>
    </message>
    <message>
        <source>%1 of %2 checks fail</source>
        <translation>%1 von %2 Prüfungen nicht bestanden</translation>
    </message>
</context>
<context>
    <name>schedule::ui::LinkSelectPanel</name>
    <message>
        <source>Select active links</source>
        <translation>Aktive Verknüpfungen wählen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Regular Links</source>
        <translation>Normale Verknüpfungen</translation>
    </message>
    <message>
        <source>Special Links </source>
        <translation>Sonderverknüpfungen </translation>
    </message>
</context>
<context>
    <name>schedule::ui::SaveBaseline</name>
    <message>
        <source>The plan already has a baseline. Replace it with the dates, durations and costs the tasks have now?

Undo gives back the baseline saved before.</source>
        <translation>Der Plan hat bereits einen Basisplan. Durch die jetzigen Termine, Dauern und Kosten der Vorgänge ersetzen?

Rückgängig gibt den zuvor gespeicherten Basisplan zurück.</translation>
    </message>
</context>
<context>
    <name>schedule::ui::ScheduleInstall</name>
    <message>
        <source>Calculating Pass %1</source>
        <translation>Berechnung Durchlauf %1</translation>
    </message>
</context>
<context>
    <name>schedule::ui::TaskLinkLine</name>
    <message>
        <source>Go to row %1</source>
        <translation>Zu Zeile %1 gehen</translation>
    </message>
</context>
<context>
    <name>schedule::ui::TaskSpreadPanel</name>
    <message>
        <source>Adjust Task Duration and Resources</source>
        <translation>Dauer und Ressourcen des Vorgangs anpassen</translation>
    </message>
    <message>
        <source>If you adjust the duration of this  task  using this panel,</source>
        <translation>Wenn Sie die Dauer dieses  Vorgangs  hier anpassen,</translation>
    </message>
    <message>
        <source>resource use will be adjusted for constant resource-days.</source>
        <translation>wird der Ressourceneinsatz auf gleichbleibende Ressourcentage angepasst.</translation>
    </message>
    <message>
        <source>Change the duration to:</source>
        <translation>Dauer ändern auf:</translation>
    </message>
    <message>
        <source>New Duration</source>
        <translation>Neue Dauer</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Start it early</source>
        <translation>Früher beginnen</translation>
    </message>
    <message>
        <source>Spread task</source>
        <translation>Vorgang strecken</translation>
    </message>
    <message>
        <source>Any delay to the finish will affect the projectfinish</source>
        <translation>Jede Verzögerung des Endes verschiebt das Projektende</translation>
    </message>
    <message>
        <source>Any delay to the finish will affect other tasks</source>
        <translation>Jede Verzögerung des Endes betrifft andere Vorgänge</translation>
    </message>
    <message>
        <source>Undo Prev. Change</source>
        <translation>Letzte Änderung zurück</translation>
    </message>
    <message>
        <source>for [%1] %2</source>
        <translation>für [%1] %2</translation>
    </message>
    <message>
        <source>Old duration was %1 days</source>
        <translation>Bisherige Dauer %1 Tage</translation>
    </message>
    <message>
        <source>Can start earlier than %1 </source>
        <translation>Kann früher als %1 beginnen </translation>
    </message>
    <message>
        <source>Can finish %1 without affecting other tasks</source>
        <translation>Kann %1 enden, ohne andere Vorgänge zu berühren</translation>
    </message>
    <message>
        <source>Can finish %1 without affecting project finish</source>
        <translation>Kann %1 enden, ohne das Projektende zu berühren</translation>
    </message>
</context>
<context>
    <name>schedule::ui::UndoChainPanel</name>
    <message>
        <source>Undo Chain</source>
        <translation>Rückgängig-Kette</translation>
    </message>
    <message>
        <source>To close this panel uncheck  Options...  Show Undo Chain</source>
        <translation>Zum Schließen  Optionen...  Rückgängig-Kette zeigen  abwählen</translation>
    </message>
    <message>
        <source>Time change was made</source>
        <translation>Zeitpunkt der Änderung</translation>
    </message>
    <message>
        <source>Task changed (other details are what they were changed from)</source>
        <translation>Geänderter Vorgang (die übrigen Angaben sind die früheren Werte)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
</context>
<context>
    <name>schedule::ui::WhyPanel</name>
    <message>
        <source>Why These Dates</source>
        <translation>Warum diese Termine</translation>
    </message>
    <message>
        <source>Ea&amp;rly dates</source>
        <translation>&amp;Früheste Termine</translation>
    </message>
    <message>
        <source>&amp;Late dates</source>
        <translation>&amp;Späteste Termine</translation>
    </message>
    <message>
        <source>Highlight on the &amp;Gantt chart</source>
        <translation>Im &amp;Gantt-Diagramm hervorheben</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Because</source>
        <translation>Weil</translation>
    </message>
    <message>
        <source>Click a task, or press Return on it, to make it the current task</source>
        <translation>Einen Vorgang anklicken oder auf ihm Eingabe drücken, um ihn zum aktuellen Vorgang zu machen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>the record holds no step</source>
        <translation>die Aufzeichnung enthält keinen Schritt</translation>
    </message>
</context>
<context>
    <name>shell::ui::HelpWindow</name>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Quorvel Help&lt;/h1&gt;&lt;p&gt;The help pages were not found beside the program or in its share/quorvel folder.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Quorvel-Hilfe&lt;/h1&gt;&lt;p&gt;Die Hilfeseiten wurden weder neben dem Programm noch in seinem Ordner share/quorvel gefunden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Search results&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Suchergebnisse&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help page contains &quot;%1&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Keine Hilfeseite enthält „%1“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>shell::ui::MainActions</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new project file</source>
        <translation>Eine neue Projektdatei beginnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open an existing project file</source>
        <translation>Eine vorhandene Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save this project</source>
        <translation>Dieses Projekt speichern</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Specify and produce detailed report</source>
        <translation>Einen ausführlichen Bericht festlegen und erstellen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export selected task data to the clipboard or to a file or to a web page</source>
        <translation>Gewählte Vorgangsdaten in die Zwischenablage, eine Datei oder eine Webseite exportieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste tasks from ClipBoard</source>
        <translation>Vorgänge aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Set or Change Project Option Details</source>
        <translation>Projektoptionen festlegen oder ändern</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Working Day calendar</source>
        <translation>Kalender der Arbeitstage</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Gantt Chart Window</source>
        <translation>Fenster des Gantt-Diagramms</translation>
    </message>
    <message>
        <source>PERT</source>
        <translation>PERT</translation>
    </message>
    <message>
        <source>Pert Chart Window</source>
        <translation>Fenster des PERT-Diagramms</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Set up resources and assign to tasks</source>
        <translation>Ressourcen anlegen und Vorgängen zuweisen</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Display percent completion update panel</source>
        <translation>Feld zum Nachführen des Fertigstellungsgrads zeigen</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Display the Task Administrative Details panel</source>
        <translation>Feld mit den Verwaltungsangaben des Vorgangs zeigen</translation>
    </message>
    <message>
        <source>ReCalc</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate Schedule (if Auto-Recalc turned off) ShortCut Key F9</source>
        <translation>Zeitplan neu berechnen (wenn die automatische Berechnung aus ist), Taste F9</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit from program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Restore all windows to default positions</source>
        <translation>Alle Fenster an ihre Standardplätze zurücksetzen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the windows to the way they were when you last exited</source>
        <translation>Die Fenster so wiederherstellen, wie sie beim letzten Beenden waren</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Change screen and print colours</source>
        <translation>Farben für Bildschirm und Druck ändern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export Plan Data to the clipboard, a file or a web page</source>
        <translation>Plandaten in die Zwischenablage, eine Datei oder eine Webseite &amp;exportieren</translation>
    </message>
    <message>
        <source>Open &amp;Microsoft Project XML ...</source>
        <translation>&amp;Microsoft Project XML öffnen ...</translation>
    </message>
    <message>
        <source>Save as Microsoft Pro&amp;ject XML ...</source>
        <translation>Als Microsoft Pro&amp;ject XML speichern ...</translation>
    </message>
    <message>
        <source>Load &amp;Calendar ...</source>
        <translation>&amp;Kalender laden ...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Calendar ...</source>
        <translation>Kalender s&amp;peichern ...</translation>
    </message>
    <message>
        <source>&amp;Load Master Resource List ...</source>
        <translation>Ressourcenstammliste &amp;laden ...</translation>
    </message>
    <message>
        <source>Save Master Resource L&amp;ist ...</source>
        <translation>Ressourcenstammliste spe&amp;ichern ...</translation>
    </message>
    <message>
        <source>Preview/&amp;Print Report</source>
        <translation>Bericht Vorschau/&amp;Drucken</translation>
    </message>
    <message>
        <source>Print &amp;Displayed Report</source>
        <translation>&amp;Angezeigten Bericht drucken</translation>
    </message>
    <message>
        <source>Print &amp;Gantt Chart</source>
        <translation>&amp;Gantt-Diagramm drucken</translation>
    </message>
    <message>
        <source>Print PERT C&amp;hart</source>
        <translation>PE&amp;RT-Diagramm drucken</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druckeinrich&amp;tung...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Paste &amp;Tasks from ClipBoard</source>
        <translation>&amp;Vorgänge aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Select and Export task data to the system clipboard or to a file ...</source>
        <translation>Vorgangsdaten wählen und in die Zwischenablage oder eine Datei e&amp;xportieren ...</translation>
    </message>
    <message>
        <source>Copy Re&amp;port (as displayed) to the System Clipboard</source>
        <translation>&amp;Bericht (wie angezeigt) in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Resource Use &amp;Calendar matrix to the System Clipboard</source>
        <translation>&amp;Kalender des Ressourceneinsatzes in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Cost &amp;Incurrence Calendar to the System Clipboard</source>
        <translation>Kalender der &amp;anfallenden Kosten in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Auto-Recalculate Schedule Times</source>
        <translation>Termine &amp;automatisch neu berechnen</translation>
    </message>
    <message>
        <source>Show &amp;Undo Chain for &quot;spread&quot; tasks</source>
        <translation>&amp;Rückgängig-Kette für „gestreckte“ Vorgänge zeigen</translation>
    </message>
    <message>
        <source>Change Project &amp;Details and Options ...</source>
        <translation>Projektan&amp;gaben und Optionen ändern ...</translation>
    </message>
    <message>
        <source>&amp;Float and Criticality Options ...</source>
        <translation>&amp;Puffer und Kritikalität ...</translation>
    </message>
    <message>
        <source>Automatic &amp;Emphasis ...</source>
        <translation>Automatische &amp;Hervorhebung ...</translation>
    </message>
    <message>
        <source>Clip&amp;board Export Options ...</source>
        <translation>Export in die &amp;Zwischenablage ...</translation>
    </message>
    <message>
        <source>&amp;Language and Format Options for Dates ...</source>
        <translation>&amp;Sprache und Format der Datumsangaben ...</translation>
    </message>
    <message>
        <source>Change &amp;Colours ...</source>
        <translation>&amp;Farben ändern ...</translation>
    </message>
    <message>
        <source>Select &amp;Precedence Links To Use ...</source>
        <translation>&amp;Verknüpfungsarten wählen ...</translation>
    </message>
    <message>
        <source>&amp;Task Definition Assistance</source>
        <translation>Hilfe zum Anlegen von V&amp;orgängen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Work Day &amp;Calendar</source>
        <translation>&amp;Arbeitstagekalender</translation>
    </message>
    <message>
        <source>&amp;Gantt Chart</source>
        <translation>&amp;Gantt-Diagramm</translation>
    </message>
    <message>
        <source>&amp;PERT Chart</source>
        <translation>&amp;PERT-Diagramm</translation>
    </message>
    <message>
        <source>&amp;Resources</source>
        <translation>&amp;Ressourcen</translation>
    </message>
    <message>
        <source>Percent Co&amp;mpletion</source>
        <translation>Fertigstellungsgra&amp;d</translation>
    </message>
    <message>
        <source>&amp;Administrative Details</source>
        <translation>&amp;Verwaltungsangaben</translation>
    </message>
    <message>
        <source>&amp;Default Window Positions</source>
        <translation>&amp;Standardplätze der Fenster</translation>
    </message>
    <message>
        <source>R&amp;estore Saved Windows</source>
        <translation>Gespeicherte Fenster wi&amp;ederherstellen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for Help on ...</source>
        <translation>Hilfe &amp;suchen zu ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Tip Of The Day</source>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message>
        <source>Automatic Emphasis</source>
        <translation>Automatische Hervorhebung</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Adjust durations and resources for constant resource-day use</source>
        <translation>Dauern und Ressourcen für gleichbleibenden Einsatz an Ressourcentagen anpassen</translation>
    </message>
    <message>
        <source>Save &amp;Baseline</source>
        <translation>Basisplan spei&amp;chern</translation>
    </message>
    <message>
        <source>Keep each task&apos;s early start, early finish, duration and cost to measure progress against</source>
        <translation>Frühesten Anfang, frühestes Ende, Dauer und Kosten jedes Vorgangs festhalten, um den Fortschritt daran zu messen</translation>
    </message>
    <message>
        <source>&amp;Show Baseline Columns in the Task Grid</source>
        <translation>Spalten des &amp;Basisplans in der Vorgangstabelle zeigen</translation>
    </message>
    <message>
        <source>&amp;Why These Dates</source>
        <translation>&amp;Warum diese Termine</translation>
    </message>
    <message>
        <source>Schedule &amp;Health Check</source>
        <translation>&amp;Zustandsprüfung des Zeitplans</translation>
    </message>
</context>
<context>
    <name>shell::ui::SplashPanel</name>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Click here to close</source>
        <translation>Zum Schließen hier klicken</translation>
    </message>
</context>
<context>
    <name>shell::ui::TipPanel</name>
    <message>
        <source>Tip Of The Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Show Tip on Startup</source>
        <translation>Tipp beim Start zeigen</translation>
    </message>
    <message>
        <source>Next Tip</source>
        <translation>Nächster Tipp</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Einzelheiten zeigen</translation>
    </message>
    <message>
        <source>Close Tip</source>
        <translation>Tipp schließen</translation>
    </message>
</context>
<context>
    <name>shell::ui::WindowLifecycle</name>
    <message>
        <source>Do you wish to exit?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Save File %1 before exit?</source>
        <translation>Datei %1 vor dem Beenden speichern?</translation>
    </message>
</context>
<context>
    <name>style::ui::ColourPanel</name>
    <message>
        <source>Colour Choice</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Click on the item name to change its colour</source>
        <translation>Auf den Namen eines Elements klicken, um seine Farbe zu ändern</translation>
    </message>
    <message>
        <source>Your colours will be saved when you exit</source>
        <translation>Ihre Farben werden beim Beenden gespeichert</translation>
    </message>
    <message>
        <source>Restore Default Colours</source>
        <translation>Standardfarben wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Saved Colours</source>
        <translation>Gespeicherte Farben wiederherstellen</translation>
    </message>
    <message>
        <source>Select Item Below</source>
        <translation>Element unten wählen</translation>
    </message>
</context>
</TS>
