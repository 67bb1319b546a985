#include "cli/cli_options.h"

const char* cliHelpText() {
  return R"(velk-helicor-cli - the Velk Helicor thread-milling wizard from the command line

usage: velk-helicor-cli list WHAT [options]
       velk-helicor-cli generate [options] [-o FILE] [--nci FILE] [--setup-sheet FILE]
                                 [--svg FILE] [--info] [--json FILE]
       velk-helicor-cli trace FILE
       velk-helicor-cli --help

The command line drives the same wizard as the window: every option makes the
choice the window would make, page by page, and the result is what the window
produces for the same choices. Options may stand before or after the command
word, in any order; "--option=value" works as well as "--option value".
Choices not given keep the wizard's start values (or those of --settings).

Commands
  list types|diameters|pitches|classes|tools|materials|posts
        The entries the window's list shows for the given choices, one per
        line. tools prints the catalogue index, then the nine cells of the
        threadmill list (type, product, body, insert / EDP, Dc, L, Lc, L1,
        flutes), tab-separated.
  generate
        Generates the NC program and writes it to standard output or -o FILE.
  trace FILE
        Prints an NCI file (as --nci keeps it) one record a line: its record
        code, what it is and its values, with flag names.

Output of generate
  -o FILE              the NC program to FILE instead of standard output
  --nci FILE           keep a copy of the NCI file given to the post processor
  --setup-sheet FILE   write the HTML setup sheet
  --svg FILE           write the picture of the toolpath (top view and section)
  --info               print the "Thread Info" text to standard error
  --json FILE          write a summary (cycle time, spindle speed, feed rate,
                       compensation value, tool, thread, diameters, output)
  Files are written only when the whole run succeeded; each is replaced whole.

Thread (page "Specify Thread Size")
  --type TEXT          thread type: the list text, its start such as M, U,
                       NPT, or its code 0-11
  --diameter TEXT      the diameter entry (M10, 1/4, ...), or the typed
                       diameter of an "M Custom" thread
  --pitch TEXT         the pitch entry or its number
  --internal | --external
  --right | --left     hand of the thread
  --class NAME         tolerance class entry (6H, 2B, ...)
  --fit PERCENT        fit within the class, for the chosen kind of thread
  --length TEXT        thread length or depth ("12 mm", "1/2 in")
  --drill TEXT         drill hole diameter (internal) or stock diameter
                       (external)

Threadmill (page "Select Threadmill")
  --tool KEY           catalogue index, EDP number or insert name of a listed
                       threadmill; default the first listed

Cutting (page "Work Material")
  --material TEXT      material entry or its start
  --speed VALUE        cutting speed in m/min
  --feed VALUE         feed per tooth in mm
  --climb | --conventional
  --continuous | --stairs   pass type (stairs only for multi-row threadmills)
  --passes N           number of radial passes, 1 to 4
  --pass1 P, --pass2 P, --pass3 P   percentage of each intermediate pass

Output format (page "Format Output")
  --post NAME          CNC type entry (see list posts)
  --metric | --inch    unit of the NC program
  --program NAME       program name or number
  --x V, --y V, --z V  position of the thread, in the output unit
  -T N, -H N, -D N     tool number, length offset, diameter offset
  --comp yes|no        radius compensation in the control

Global options
  --data DIR           folder with the whole catalogue (default: the
                       program's folder, under the user's catalogue files)
  --posts DIR          folder with the post configurations (default: Post in
                       the program's folder)
  --lang CODE          interface language of this run (us, de, fr, ...)
  --settings FILE      start from the values of a settings file; it is only
                       read, never written
  -h, --help           this text

Catalogue
  The catalogue is three files: VelkFeedSpeed, VelkTools and CustomTools,
  each as .csv (plain) or .dat (scrambled). Each file found in the user's
  catalogue folder replaces the shipped file of the same name beside the
  program, whole; the others stay as shipped. So a CustomTools.csv there adds
  the user's own threadmills to the tool maker's, and three files there
  replace the whole catalogue. The folder is "Norvane/Velk Helicor Catalogue"
  in $XDG_CONFIG_HOME (default ~/.config), or the folder named by the value
  catalogue_folder of the settings file. The user's folder is only read.

Exit codes
  0  success
  1  an output file cannot be written (no file is changed)
  2  the command line is wrong, or a value matches no list entry
  3  the wizard refuses a choice; its message is printed
  4  generation or post processing failed; its message is printed, followed
     by the log the post processor left, if any
)";
}
