"""The launcher's log: what served and refused links leave in it, and never a password."""

import glob
import os
import shutil

import wine_driver as wd
from wine_driver import LauncherTest

QUIT_SIZE = (350, 199)
QUIT_LABEL = (300, 184)
PASSWORDS = ["linkpass1", "recpass1", "voicepass1", "mumble:pass", "mumble%3Apass", "ts&pass",
             "ts%26pass", "bad+pass1"]


def log_folder():
    users = glob.glob(os.path.join(wd.Environment.prefix, "drive_c", "users", "*",
                                   "AppData", "Local"))
    local = [folder for folder in users if os.sep + "Public" + os.sep not in folder]
    return os.path.join(local[0], "Cindermoor", "Launcher")


def read(name):
    with open(os.path.join(log_folder(), name), encoding="utf-8", newline="") as file:
        return file.read()


class LogTest(LauncherTest):

    def setUp(self):
        super().setUp()
        shutil.rmtree(os.path.dirname(log_folder()), ignore_errors=True)

    def serve_and_quit(self, settings, link, env=None):
        self.prepare(settings=dict({"TribesPath": wd.GAME_WIN}, **settings))
        launcher = self.start(link, env=env)
        window = wd.wait_window(wd.MESSAGE_TITLE, launcher.pid, "the quit window")
        x, y, width, height = wd.geometry(window)
        self.assertEqual((width, height), QUIT_SIZE)
        wd.click(x + QUIT_LABEL[0], y + QUIT_LABEL[1])
        launcher.wait_exit("the program to end after the quit click")

    def refuse(self, link):
        self.prepare(settings={"TribesPath": wd.GAME_WIN})
        launcher = self.start(link)
        message = wd.wait_window(wd.MESSAGE_TITLE, launcher.pid, "the link's message box")
        wd.key("Return", message)
        launcher.wait_exit("the program to end after the message")

    def test_served_and_refused_links_leave_their_lines_and_no_password(self):
        self.serve_and_quit({"UseTWRW": "0", "Server": "rw.example", "Channel": "clan",
                             "Password": "voicepass1"}, "tribes://10.0.0.1:28001/p=linkpass1")
        env = wd.recording_opener_env(wd.host_path(self.log_win) + ".xdg-open", "mumble")
        self.serve_and_quit({"VoiceClient": "Mumble", "VoiceName": "Ann", "UseTWRW": "0",
                             "Server": "m.example", "Password": "mumble:pass"},
                            "tribes://10.0.0.1:28001/pr=recpass1", env)
        env = wd.recording_opener_env(wd.host_path(self.log_win) + ".xdg-open", "ts3server")
        self.serve_and_quit({"VoiceClient": "TeamSpeak", "VoiceName": "Ann", "UseTWRW": "0",
                             "Server": "t.example", "Password": "ts&pass"},
                            "tribes://10.0.0.1:28001/", env)
        self.refuse("tribes://10.0.0.1:28001/p=bad+pass1")
        log = read("launcher.log")
        for part in ["Start: Cindermoor Launcher", "Program started: C:\\cm-e2e\\Roger Wilco",
                     "roger.exe /join1 rw.example/clan ****", "+password ****",
                     "URL opened: mumble://Ann:****@m.example/",
                     "URL opened: ts3server://t.example?port=9987&nickname=Ann&password=****",
                     "Quit clicked",
                     "Message shown: Cindermoor Launcher: The password after", "End, exit code"]:
            self.assertIn(part, log)
        for name in ("launcher.log", "launcher.1.log"):
            text = read(name) if os.path.exists(os.path.join(log_folder(), name)) else ""
            for password in PASSWORDS:
                self.assertNotIn(password, text, name)

    def test_past_256_kib_the_log_becomes_the_older_one(self):
        os.makedirs(log_folder())
        old = "x" * (256 * 1024 - 10) + "\r\n"
        with open(os.path.join(log_folder(), "launcher.log"), "w", newline="") as file:
            file.write(old)
        self.refuse("tribes://10.0.0.1:28001")
        self.assertEqual(read("launcher.1.log"), old)
        self.assertTrue(read("launcher.log").split(" ", 3)[3].startswith("Start: "))

    def test_a_log_that_cannot_be_written_changes_nothing(self):
        os.makedirs(os.path.dirname(log_folder()))
        open(log_folder(), "w").close()  # a file where the folder belongs
        self.serve_and_quit({"RogerWilcoLaunch": "0"}, "tribes://10.0.0.1:28001/")
        self.assertEqual(self.log_lines(1),
                         [("tribes.exe", wd.GAME_WIN, "1", "+connect 10.0.0.1:28001")])


if __name__ == "__main__":
    wd.main()
